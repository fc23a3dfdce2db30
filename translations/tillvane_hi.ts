<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>BillingApp</name>
    <message>
        <source>Copying today&apos;s bills before Tillvane closes…</source>
        <translation>Tillvane बंद होने से पहले आज के बिलों की कॉपी बन रही है…</translation>
    </message>
    <message>
        <source>Today&apos;s bills could not be copied before closing.</source>
        <translation>बंद करने से पहले आज के बिलों की कॉपी नहीं बन सकी।</translation>
    </message>
    <message>
        <source>They are in the shop&apos;s file; the next start copies them again.</source>
        <translation>बिल दुकान की फ़ाइल में हैं; अगली बार खोलने पर उनकी कॉपी फिर बनेगी।</translation>
    </message>
    <message>
        <source>Copied the bills to %1 (%2).</source>
        <translation>बिलों की कॉपी %1 में बन गई (%2)।</translation>
    </message>
    <message>
        <source>1 bill, of %1, with the items and the settings.</source>
        <translation>1 बिल, %1 का, सामान और सेटिंग के साथ।</translation>
    </message>
    <message>
        <source>%1 bills, up to %2, with the items and the settings.</source>
        <translation>%1 बिल, %2 तक के, सामान और सेटिंग के साथ।</translation>
    </message>
    <message>
        <source>No bills yet: the items and the settings.</source>
        <translation>अभी कोई बिल नहीं: सामान और सेटिंग।</translation>
    </message>
    <message>
        <source>The whole shop: its bills, items and settings.</source>
        <translation>पूरी दुकान: उसके बिल, सामान और सेटिंग।</translation>
    </message>
    <message>
        <source>The bills are copied.</source>
        <translation>बिलों की कॉपी बन गई।</translation>
    </message>
    <message>
        <source>The copy is %1 (%2).</source>
        <translation>कॉपी यहाँ है: %1 (%2)।</translation>
    </message>
</context>
<context>
    <name>BillingScreen</name>
    <message>
        <source>No items yet: add them on the Items screen, Ctrl+2</source>
        <translation>अभी कोई सामान नहीं: सामान वाली स्क्रीन पर जोड़ें, Ctrl+2</translation>
    </message>
</context>
<context>
    <name>ItemSuggestions</name>
    <message>
        <source>, 1 suggestion</source>
        <translation>, 1 सुझाव</translation>
    </message>
    <message>
        <source>, 1 of %1 suggestions</source>
        <translation>, %1 सुझावों में से 1</translation>
    </message>
    <message>
        <source>, as typed</source>
        <translation>, जैसा लिखा</translation>
    </message>
    <message>
        <source>, %1 of %2</source>
        <translation>, %2 में से %1</translation>
    </message>
</context>
<context>
    <name>ItemsScreen</name>
    <message>
        <source>Not saved: no item name typed.</source>
        <translation>सेव नहीं हुआ: सामान का नाम नहीं लिखा।</translation>
    </message>
    <message>
        <source>Not saved: no price typed.</source>
        <translation>सेव नहीं हुआ: दाम नहीं लिखा।</translation>
    </message>
    <message>
        <source>a price that is no number</source>
        <translation>ऐसा दाम जो अंक नहीं है</translation>
    </message>
    <message>
        <source>%1 is in the catalogue at %2. Bill %1 at %3 from now on?</source>
        <translation>%1 सूची में %2 पर है। अब से %1 का बिल %3 पर बनाएँ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>%1 looks like %2, which is in the catalogue at %3. Save %1 as an item of its own?</source>
        <translation>%1 देखने में %2 जैसा है, जो सूची में %3 पर है। क्या %1 को अलग सामान की तरह सेव करें?</translation>
    </message>
    <message>
        <source>Save as a new item</source>
        <translation>नए सामान की तरह सेव करें</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <translation>सेव न करें</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not saved: the price %1 is not a number.</source>
        <translation>सेव नहीं हुआ: दाम %1 अंक नहीं है।</translation>
    </message>
    <message>
        <source>Write it with a point: %1.</source>
        <translation>दशमलव बिंदु से लिखें: %1।</translation>
    </message>
</context>
<context>
    <name>RecordTableModel</name>
    <message>
        <source>%1 (replaced)</source>
        <translation>%1 (बदला गया)</translation>
    </message>
</context>
<context>
    <name>SettingsScreen</name>
    <message>
        <source>A folder named %1 is in that folder.</source>
        <translation>उस फ़ोल्डर में %1 नाम का एक फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>Nothing was copied. Choose another folder, or move that one aside.</source>
        <translation>कुछ भी कॉपी नहीं हुआ। कोई दूसरा फ़ोल्डर चुनें, या उस फ़ोल्डर को कहीं और रख दें।</translation>
    </message>
    <message>
        <source>%1 is already in that folder. Replace it with the bills as they are now?</source>
        <translation>%1 उस फ़ोल्डर में पहले से है। क्या उसकी जगह अभी के बिल रख दें?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>रहने दें</translation>
    </message>
</context>
</TS>
