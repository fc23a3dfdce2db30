<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN">
<context>
    <name>BillingApp</name>
    <message>
        <source>Copying today&apos;s bills before Tillvane closes…</source>
        <translation>Tillvane மூடும் முன் இன்றைய பில்கள் நகலெடுக்கப்படுகின்றன…</translation>
    </message>
    <message>
        <source>Today&apos;s bills could not be copied before closing.</source>
        <translation>மூடும் முன் இன்றைய பில்களை நகலெடுக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>They are in the shop&apos;s file; the next start copies them again.</source>
        <translation>அவை கடையின் கோப்பில் உள்ளன; அடுத்த முறை திறக்கும்போது மீண்டும் நகலெடுக்கப்படும்.</translation>
    </message>
    <message>
        <source>Copied the bills to %1 (%2).</source>
        <translation>பில்கள் %1 இல் நகலெடுக்கப்பட்டன (%2).</translation>
    </message>
    <message>
        <source>1 bill, of %1, with the items and the settings.</source>
        <translation>1 பில், %1 அன்று, பொருட்கள் மற்றும் அமைப்புகளுடன்.</translation>
    </message>
    <message>
        <source>%1 bills, up to %2, with the items and the settings.</source>
        <translation>%1 பில்கள், %2 வரை, பொருட்கள் மற்றும் அமைப்புகளுடன்.</translation>
    </message>
    <message>
        <source>No bills yet: the items and the settings.</source>
        <translation>இன்னும் பில்கள் இல்லை: பொருட்கள் மற்றும் அமைப்புகள்.</translation>
    </message>
    <message>
        <source>The whole shop: its bills, items and settings.</source>
        <translation>முழுக் கடை: அதன் பில்கள், பொருட்கள் மற்றும் அமைப்புகள்.</translation>
    </message>
    <message>
        <source>The bills are copied.</source>
        <translation>பில்கள் நகலெடுக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>The copy is %1 (%2).</source>
        <translation>நகல் இங்கே: %1 (%2).</translation>
    </message>
</context>
<context>
    <name>BillingScreen</name>
    <message>
        <source>No items yet: add them on the Items screen, Ctrl+2</source>
        <translation>இன்னும் பொருட்கள் இல்லை: பொருட்கள் திரையில் சேர்க்கவும், Ctrl+2</translation>
    </message>
</context>
<context>
    <name>ItemSuggestions</name>
    <message>
        <source>, 1 suggestion</source>
        <translation>, 1 பரிந்துரை</translation>
    </message>
    <message>
        <source>, 1 of %1 suggestions</source>
        <translation>, %1 பரிந்துரைகளில் 1</translation>
    </message>
    <message>
        <source>, as typed</source>
        <translation>, தட்டச்சு செய்தபடி</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %2 இல் %1</translation>
    </message>
</context>
<context>
    <name>ItemsScreen</name>
    <message>
        <source>Not saved: no item name typed.</source>
        <translation>சேமிக்கவில்லை: பொருளின் பெயர் எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>Not saved: no price typed.</source>
        <translation>சேமிக்கவில்லை: விலை எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>a price that is no number</source>
        <translation>எண் அல்லாத விலை</translation>
    </message>
    <message>
        <source>%1 is in the catalogue at %2. Bill %1 at %3 from now on?</source>
        <translation>%1 பட்டியலில் %2 விலையில் உள்ளது. இனி %1 ஐ %3 விலையில் பில் போடவா?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>No</source>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>%1 looks like %2, which is in the catalogue at %3. Save %1 as an item of its own?</source>
        <translation>%1 பார்க்க %2 போல் உள்ளது; அது பட்டியலில் %3 விலையில் உள்ளது. %1 ஐ தனிப் பொருளாகச் சேமிக்கவா?</translation>
    </message>
    <message>
        <source>Save as a new item</source>
        <translation>புதிய பொருளாகச் சேமி</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>சேமிக்க வேண்டாம்</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not saved: the price %1 is not a number.</source>
        <translation>சேமிக்கவில்லை: விலை %1 ஒரு எண் அல்ல.</translation>
    </message>
    <message>
        <source>Write it with a point: %1.</source>
        <translation>தசமப் புள்ளியுடன் எழுதவும்: %1.</translation>
    </message>
</context>
<context>
    <name>RecordTableModel</name>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (மாற்றப்பட்டது)</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>A folder named %1 is in that folder.</source>
        <translation>அந்தக் கோப்புறையில் %1 என்ற பெயரில் ஒரு கோப்புறை உள்ளது.</translation>
    </message>
    <message>
        <source>Nothing was copied. Choose another folder, or move that one aside.</source>
        <translation>எதுவும் நகலெடுக்கப்படவில்லை. வேறு கோப்புறையைத் தேர்ந்தெடுக்கவும், அல்லது அதை வேறு இடத்துக்கு நகர்த்தவும்.</translation>
    </message>
    <message>
        <source>%1 is already in that folder. Replace it with the bills as they are now?</source>
        <translation>%1 ஏற்கனவே அந்தக் கோப்புறையில் உள்ளது. இப்போதைய பில்களால் அதை மாற்றவா?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>அப்படியே வை</translation>
    </message>
</context>
</TS>
