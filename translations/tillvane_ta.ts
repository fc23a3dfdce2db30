<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ta_IN">
<context>
    <name>Billing</name>
    <message>
        <source>Not added: the quantity %1 is not a whole number.</source>
        <translation>சேர்க்கப்படவில்லை: அளவு %1 முழு எண் அல்ல.</translation>
    </message>
    <message>
        <source>Not added: no item name typed.</source>
        <translation>சேர்க்கப்படவில்லை: பொருளின் பெயர் எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>Not added: no quantity typed.</source>
        <translation>சேர்க்கப்படவில்லை: அளவு எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>Not added: no item is named %1.</source>
        <translation>சேர்க்கப்படவில்லை: %1 என்ற பெயரில் பொருள் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>After &quot;no item is named …&quot;: the stored name nearest to what was typed.</extracomment>
        <translation>%1 என்று சொல்ல வந்தீர்களா?</translation>
    </message>
    <message>
        <source>Not added: the quantity %1 is too large.</source>
        <translation>சேர்க்கப்படவில்லை: அளவு %1 மிகப் பெரியது.</translation>
    </message>
    <message>
        <source>Not added: the amount would be too large.</source>
        <translation>சேர்க்கப்படவில்லை: தொகை மிகப் பெரியதாகிவிடும்.</translation>
    </message>
    <message>
        <source>%1, quantity %2, %3%4.</source>
        <extracomment>Heard as a line joins the bill: the item, its quantity, the currency and the subtotal.</extracomment>
        <translation>%1, அளவு %2, %3%4.</translation>
    </message>
    <message>
        <source>Not saved: the bill has no lines.</source>
        <translation>சேமிக்கப்படவில்லை: பில்லில் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>Bill Saved</source>
        <extracomment>The message box that confirms a bill was stored.</extracomment>
        <translation>பில் சேமிக்கப்பட்டது</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column of the bill: the item&apos;s name.</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Price</source>
        <extracomment>A column of the bill: the price of one.</extracomment>
        <translation>விலை</translation>
    </message>
    <message>
        <source>Qty</source>
        <extracomment>A column of the bill: how many; short, the column is narrow.
----------
The box for how many of the item go on the bill: short, the box is narrow.</extracomment>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <extracomment>A column of the bill: price times quantity.</extracomment>
        <translation>தொகை</translation>
    </message>
    <message>
        <source>Billing</source>
        <extracomment>The billing screen&apos;s name, as a screen reader says it.</extracomment>
        <translation>பில்லிங்</translation>
    </message>
    <message>
        <source>Bill lines</source>
        <extracomment>The table of the lines of the bill being rung up.</extracomment>
        <translation>பில் பொருட்கள்</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>The button that puts the typed item on the bill.</extracomment>
        <translation>சேர்</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>The box where the cashier types the item&apos;s name.</extracomment>
        <translation>பொருள்</translation>
    </message>
    <message>
        <source>Receipt preview</source>
        <extracomment>The receipt as it will be printed, beside the bill.</extracomment>
        <translation>ரசீது முன்னோட்டம்</translation>
    </message>
    <message>
        <source>Print &amp; Save</source>
        <extracomment>The button that stores the bill (and will print it).</extracomment>
        <translation>அச்சிட்டுச் சேமி</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The button that throws the bill on screen away.</extracomment>
        <translation>பில்லை அழி</translation>
    </message>
    <message>
        <source>No items yet: add them on the Items screen, Ctrl+2</source>
        <translation>இன்னும் பொருட்கள் இல்லை: பொருட்கள் திரையில் சேர்க்கவும், Ctrl+2</translation>
    </message>
    <message>
        <source>Item suggestions</source>
        <extracomment>The list of stored names that match what is typed.</extracomment>
        <translation>பொருள் பரிந்துரைகள்</translation>
    </message>
    <message>
        <source>%1, 1 suggestion</source>
        <extracomment>Heard as the list of names opens: the only name, with its price.</extracomment>
        <translation>%1, 1 பரிந்துரை</translation>
    </message>
    <message numerus="yes">
        <source>%1, 1 of %n suggestion(s)</source>
        <extracomment>Heard as the list of names opens: the best name, with its price, first of %n.</extracomment>
        <translation>
            <numerusform>%1, %n பரிந்துரையில் 1</numerusform>
            <numerusform>%1, %n பரிந்துரைகளில் 1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, as typed</source>
        <extracomment>Heard as the highlight leaves the list for the box: what the box holds.</extracomment>
        <translation>%1, தட்டச்சு செய்தபடி</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>Heard as the highlight moves: the name with its price, and where it stands in the list.</extracomment>
        <translation>%1, %3-இல் %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <extracomment>The kind of a disk, in the folder chooser&apos;s Type column.</extracomment>
        <translation>இயக்ககம்</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The kind of a file, in the folder chooser&apos;s Type column.</extracomment>
        <translation>கோப்பு</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The kind of what is neither file, folder nor link, in the folder chooser&apos;s Type column.</extracomment>
        <translation>தெரியவில்லை</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <extracomment>The kind of a folder, in the folder chooser&apos;s Type column.</extracomment>
        <translation>கோப்புறை</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <extracomment>The kind of a link, in the folder chooser&apos;s Type column.</extracomment>
        <translation>குறுக்குவழி</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <extracomment>The folder chooser: heads the box of the folder on show.</extracomment>
        <translation>இதில் பார்:</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The folder chooser&apos;s button to the folder shown before.</extracomment>
        <translation>பின்னே</translation>
    </message>
    <message>
        <source>Go back</source>
        <extracomment>The folder chooser&apos;s button to the folder shown before, as a screen reader describes it.</extracomment>
        <translation>முந்தைய கோப்புறைக்குச் செல்</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The folder chooser&apos;s button to the folder left by Back.</extracomment>
        <translation>முன்னே</translation>
    </message>
    <message>
        <source>Go forward</source>
        <extracomment>The folder chooser&apos;s button to the folder left by Back, as a screen reader describes it.</extracomment>
        <translation>அடுத்த கோப்புறைக்குச் செல்</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <extracomment>The folder chooser&apos;s button to the folder that holds the one on show.</extracomment>
        <translation>மேல் கோப்புறை</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>மேல் கோப்புறைக்குச் செல்</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <extracomment>The folder chooser&apos;s button that makes a folder in the one on show.</extracomment>
        <translation>புதிய கோப்புறை உருவாக்கு</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <extracomment>The same button, as a screen reader describes it.</extracomment>
        <translation>புதிய கோப்புறை உருவாக்கு</translation>
    </message>
    <message>
        <source>List View</source>
        <extracomment>The folder chooser&apos;s button that shows the folders as a list of names.</extracomment>
        <translation>பட்டியல்</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>கோப்புறைகளைப் பட்டியலாகக் காட்டு</translation>
    </message>
    <message>
        <source>Detail View</source>
        <extracomment>The folder chooser&apos;s button that shows the folders with their size, kind and date.</extracomment>
        <translation>விவரங்களுடன்</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>கோப்புறைகளை விவரங்களுடன் காட்டு</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <extracomment>The folder chooser&apos;s list of places at its left.</extracomment>
        <translation>இடங்களின் பட்டை</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>இடங்கள், புத்தகக்குறிகளின் பட்டியல்</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The folder chooser&apos;s list of the folders in the one on show.</extracomment>
        <translation>கோப்புகள்</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <extracomment>The folder chooser: heads the box of which kind of files it shows.</extracomment>
        <translation>கோப்பு வகை:</translation>
    </message>
    <message>
        <source>Directories</source>
        <extracomment>The only kind of files the folder chooser shows: folders.</extracomment>
        <translation>கோப்புறைகள்</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The folder chooser: heads the box of the folder&apos;s name.</extracomment>
        <translation>கோப்புறை:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <extracomment>The folder chooser&apos;s button that takes the folder; &amp; marks the key that presses it.</extracomment>
        <translation>தேர்ந்தெடு</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>The folder chooser&apos;s menu on a folder: renames it.</extracomment>
        <translation>பெயர் மாற்று</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>The folder chooser&apos;s menu on a folder: deletes it.</extracomment>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <extracomment>The folder chooser&apos;s menu: shows the folders whose name starts with a dot.</extracomment>
        <translation>மறைந்த கோப்புகளையும் காட்டு</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <extracomment>The folder chooser&apos;s menu: makes a folder.</extracomment>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>The name a new folder is given until it is renamed.</extracomment>
        <translation>புதிய கோப்புறை</translation>
    </message>
    <message>
        <source>Show </source>
        <extracomment>The menu of the folder chooser&apos;s column headings: Qt puts a heading (&quot;Size&quot;) after it.</extracomment>
        <translation>காட்டு: </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <extracomment>The folder chooser&apos;s list of the folders chosen lately.</extracomment>
        <translation>சமீபத்திய இடங்கள்</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The menu on a place of the folder chooser&apos;s list: takes it off the list.</extracomment>
        <translation>பட்டியலிலிருந்து அகற்று</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the folder chooser&apos;s question whether to delete a folder.</extracomment>
        <translation>நீக்கு</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>&apos;%1&apos;-ஐ உண்மையில் நீக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos;-இல் எழுத அனுமதி இல்லை.
இருந்தாலும் அதை நீக்க வேண்டுமா?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>கோப்புறையை நீக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
கோப்புறை கிடைக்கவில்லை.
கோப்புறையின் பெயர் சரியாக உள்ளதா எனப் பார்க்கவும்.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <extracomment>A heading of the folder chooser&apos;s columns: the folder&apos;s name.</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A heading of the folder chooser&apos;s columns: the file&apos;s size.</extracomment>
        <translation>அளவு</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <extracomment>A heading of the folder chooser&apos;s columns: when the folder was last changed.</extracomment>
        <translation>மாற்றிய தேதி</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The folder chooser&apos;s place that holds every disk.</extracomment>
        <translation>கணினி</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <extracomment>A heading of the folder chooser&apos;s columns: what kind of entry it is.</extracomment>
        <translation>வகை</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>A message box&apos;s button that closes it.</extracomment>
        <translation>சரி</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The folder chooser&apos;s button that closes it, choosing nothing.</extracomment>
        <translation>ரத்துசெய்</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answers the folder chooser&apos;s question &quot;delete it?&quot; with yes.</extracomment>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answers the folder chooser&apos;s question &quot;delete it?&quot; with no.</extracomment>
        <translation>இல்லை</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>Total: %1%2</source>
        <extracomment>The bill&apos;s total under the lines: %1 the shop&apos;s currency, %2 the amount.</extracomment>
        <translation>மொத்தம்: %1%2</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message numerus="yes">
        <source>%n bill(s)</source>
        <extracomment>A number of bills, inside a day&apos;s takings.</extracomment>
        <translation>
            <numerusform>%n பில்</numerusform>
            <numerusform>%n பில்கள்</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no bills yet</source>
        <extracomment>A day&apos;s takings with no bill: %1 the day (&quot;Today, 04-01-2027&quot;).</extracomment>
        <translation>%1: இன்னும் பில்கள் இல்லை</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A day&apos;s takings: the day (&quot;Today, 04-01-2027&quot;), &quot;%n bill(s)&quot; and the total.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>a total too large to add up</source>
        <translation>கூட்ட முடியாத அளவு பெரிய மொத்தம்</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The screen of past bills and the day&apos;s takings.</extracomment>
        <translation>பழைய பில்கள்</translation>
    </message>
    <message>
        <source>Bills</source>
        <extracomment>The table of past bills, newest first.</extracomment>
        <translation>பில்கள்</translation>
    </message>
    <message>
        <source>Bill #</source>
        <extracomment>A column of past bills: the bill&apos;s number.</extracomment>
        <translation>பில் எண்</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column of past bills: the day and time it was stored.</extracomment>
        <translation>தேதி</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>A column of past bills: the bill&apos;s total.</extracomment>
        <translation>மொத்தம்</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>Heads today&apos;s takings: %1 the day, 04-01-2027.</extracomment>
        <translation>இன்று, %1</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>The screen of the catalogue of items and their prices.</extracomment>
        <translation>பொருட்கள்</translation>
    </message>
    <message>
        <source>Item Name</source>
        <extracomment>The box for a new item&apos;s name.</extracomment>
        <translation>பொருளின் பெயர்</translation>
    </message>
    <message>
        <source>Price</source>
        <extracomment>The box for a new item&apos;s price.
----------
A column of the catalogue: the item&apos;s price.</extracomment>
        <translation>விலை</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that stores the new item.</extracomment>
        <translation>சேமி</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>A column of the catalogue: the item&apos;s number.</extracomment>
        <translation>எண்</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column of the catalogue: the item&apos;s name.</extracomment>
        <translation>பெயர்</translation>
    </message>
    <message>
        <source>Not saved: the price %1 is not a number.</source>
        <translation>சேமிக்கப்படவில்லை: விலை %1 ஒரு எண் அல்ல.</translation>
    </message>
    <message>
        <source>Write it with a point: %1.</source>
        <translation>தசமப் புள்ளியுடன் எழுதவும்: %1.</translation>
    </message>
    <message>
        <source>Not saved: no item name typed.</source>
        <translation>சேமிக்கப்படவில்லை: பொருளின் பெயர் எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>Not saved: no price typed.</source>
        <translation>சேமிக்கப்படவில்லை: விலை எழுதப்படவில்லை.</translation>
    </message>
    <message>
        <source>Item saved; the list of items could not be read again</source>
        <translation>பொருள் சேமிக்கப்பட்டது; பொருட்களின் பட்டியலை மீண்டும் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>a price that is no number</source>
        <translation>எண் அல்லாத விலை</translation>
    </message>
    <message>
        <source>%1 is in the catalogue at %2. Bill %1 at %3 from now on?</source>
        <translation>பட்டியலில் %1 விலை %2. இனி %3 ஆக மாற்றவா?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Bills the item at the new price from now on.</extracomment>
        <translation>ஆம்</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Keeps the price in the catalogue.</extracomment>
        <translation>இல்லை</translation>
    </message>
    <message>
        <source>%1 looks like %2, which is in the catalogue at %3. Save %1 as an item of its own?</source>
        <translation>%1 பார்க்க %2 போல் உள்ளது; அதன் விலை பட்டியலில் %3. இதைத் தனிப் பொருளாகச் சேமிக்கவா?</translation>
    </message>
    <message>
        <source>Save as a new item</source>
        <translation>புதிய பொருளாகச் சேமி</translation>
    </message>
    <message>
        <source>Don&apos;t save</source>
        <extracomment>Answers &quot;save as an item of its own?&quot; with no.</extracomment>
        <translation>சேமிக்க வேண்டாம்</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <extracomment>An item replaced by a newer one of the same name: %1 its name.</extracomment>
        <translation>%1 (மாற்றப்பட்டது)</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The screen of the business&apos;s name, phone, GST number and currency.</extracomment>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Business Name</source>
        <extracomment>The shop&apos;s name, printed at the head of every receipt.</extracomment>
        <translation>கடையின் பெயர்</translation>
    </message>
    <message>
        <source>Phone</source>
        <extracomment>The shop&apos;s phone number, printed on every receipt.</extracomment>
        <translation>தொலைபேசி</translation>
    </message>
    <message>
        <source>GST</source>
        <extracomment>The shop&apos;s GST number (Goods and Services Tax registration), printed on every receipt.</extracomment>
        <translation>GST</translation>
    </message>
    <message>
        <source>Currency</source>
        <extracomment>The sign printed before every amount: ₹, $, € or the shop&apos;s own.</extracomment>
        <translation>நாணயம்</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>The button that stores the settings.</extracomment>
        <translation>அமைப்புகளைச் சேமி</translation>
    </message>
    <message>
        <source>Copy the bills to…</source>
        <translation>பில்களை ஒரு கோப்புறையில் அல்லது பென் டிரைவில் நகலெடு…</translation>
    </message>
    <message>
        <source>Settings not saved: the stored settings could not be read, and the form would be written over them.</source>
        <translation>அமைப்புகள் சேமிக்கப்படவில்லை: சேமித்த அமைப்புகளைப் படிக்க முடியவில்லை, இந்தப் படிவம் அவற்றின் மேல் எழுதப்பட்டுவிடும்.</translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <extracomment>The message box that confirms the settings were stored.</extracomment>
        <translation>அமைப்புகள் சேமிக்கப்பட்டன</translation>
    </message>
    <message>
        <source>Copy the bills to</source>
        <translation>பில்களை ஒரு கோப்புறையில் அல்லது பென் டிரைவில் நகலெடு</translation>
    </message>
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
        <extracomment>Writes the copy over the one of the same name in that folder.</extracomment>
        <translation>மாற்று</translation>
    </message>
    <message>
        <source>Keep it</source>
        <extracomment>Leaves the copy already in that folder as it is.</extracomment>
        <translation>அப்படியே வை</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4 without a readable total)</source>
        <extracomment>A day&apos;s takings: the day, &quot;%n bill(s)&quot;, the total, and &quot;%n bill(s)&quot; whose stored total is no number.</extracomment>
        <translation>%1: %2, %3 (மொத்தம் படிக்க முடியாத %4)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Heard as History opens: the screen&apos;s name, then today&apos;s takings.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>line,bill,item,price,quantity,subtotal</source>
        <translation>பதிவு,பில்,பொருள்,விலை,அளவு,தொகை</translation>
    </message>
    <message>
        <source>No copy in %1 holds the shop&apos;s bills.</source>
        <translation>%1-இல் உள்ள எந்த நகலிலும் கடையின் பில்கள் இல்லை.</translation>
    </message>
    <message>
        <source>No copy in %1 passes its check.</source>
        <translation>%1-இல் உள்ள எந்த நகலும் சோதனையில் தேறவில்லை.</translation>
    </message>
    <message>
        <source>a folder named %1 stands in %2, where the copy goes.</source>
        <translation>நகல் போக வேண்டிய %2-இல் %1 என்ற பெயரில் ஒரு கோப்புறை உள்ளது.</translation>
    </message>
    <message>
        <source>the disk or stick holding %1 is full.</source>
        <translation>%1 உள்ள வட்டு அல்லது பென் டிரைவ் நிரம்பிவிட்டது.</translation>
    </message>
    <message>
        <source>the folder %1 may not be written (it or its disk is read-only).</source>
        <translation>%1 கோப்புறையில் எழுத முடியாது (அதை அல்லது அதன் வட்டைப் படிக்க மட்டுமே முடியும்).</translation>
    </message>
    <message>
        <source>the disk or stick holding %1 failed to write.</source>
        <translation>%1 உள்ள வட்டிலோ பென் டிரைவிலோ எழுத முடியவில்லை.</translation>
    </message>
    <message>
        <source>the folder %1 cannot take the copy (it may be missing, a file, or a link to nothing).</source>
        <translation>%1 கோப்புறையில் நகலை வைக்க முடியாது (அது இல்லாமல் இருக்கலாம், ஒரு கோப்பாக இருக்கலாம், அல்லது இல்லாத இடத்துக்கான இணைப்பாக இருக்கலாம்).</translation>
    </message>
    <message>
        <source>the copy written to %1 did not read back as it was written, so the disk or stick there may be failing; the shop&apos;s file checks sound, and nothing was kept there.</source>
        <translation>%1-இல் எழுதிய நகலை மீண்டும் படித்தபோது அது எழுதியபடி இல்லை, எனவே அங்குள்ள வட்டு அல்லது பென் டிரைவ் பழுதாகியிருக்கலாம்; கடையின் கோப்பு சரியாக உள்ளது, அங்கே எதுவும் வைக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>the lines whose bill is lost could not be written to %1.</source>
        <translation>பில் தொலைந்த பொருட்களை %1-இல் எழுத முடியவில்லை.</translation>
    </message>
    <message>
        <source>the damaged file could not be moved aside to %1.</source>
        <translation>சேதமடைந்த கோப்பை %1 ஆக ஒதுக்கி வைக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>the copy %1 could not be put in the place of the damaged file.</source>
        <translation>%1 நகலைச் சேதமடைந்த கோப்பின் இடத்தில் வைக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>the database did not keep the bill as it was written (a trigger or a view of another program&apos;s?), so it was not saved.</source>
        <translation>தரவுத்தளம் பில்லை எழுதியபடி வைத்துக்கொள்ளவில்லை (வேறொரு நிரலின் தூண்டியோ காட்சியோ?), எனவே அது சேமிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>the stored price of &quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; இன் சேமித்த விலை ஒரு எண் அல்ல.</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Not done: an unknown failure.</source>
        <translation>முடியவில்லை: தெரியாத கோளாறு.</translation>
    </message>
    <message>
        <source>Not added</source>
        <extracomment>Heads why an item did not go on the bill: &quot;Not added: …&quot;.</extracomment>
        <translation>சேர்க்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not done</source>
        <extracomment>Heads why an action did not happen: &quot;Not done: …&quot;.</extracomment>
        <translation>முடியவில்லை</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Heads why a bill was not stored: &quot;Not saved: …&quot;.</extracomment>
        <translation>சேமிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>The items could not be read</source>
        <translation>பொருட்களின் பட்டியலைப் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Item not saved</source>
        <extracomment>Heads why an item was not stored: &quot;Item not saved: …&quot;.</extracomment>
        <translation>பொருள் சேமிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>The day&apos;s takings could not be read</source>
        <translation>அன்றைய விற்பனையைப் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <extracomment>Heads why the settings were not stored: &quot;Settings not saved: …&quot;.</extracomment>
        <translation>அமைப்புகள் சேமிக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not copied</source>
        <extracomment>Heads why the bills were not copied to a folder: &quot;Not copied: …&quot;.</extracomment>
        <translation>நகலெடுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not shown</source>
        <extracomment>Heads why a screen could not be shown: &quot;Not shown: …&quot;.</extracomment>
        <translation>காட்டவில்லை</translation>
    </message>
    <message>
        <source>No copy of the bills was made today</source>
        <translation>இன்று பில்களின் நகல் எடுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>Not gone on from the copy</source>
        <translation>நகலிலிருந்து தொடரவில்லை</translation>
    </message>
    <message>
        <source>Not read back</source>
        <extracomment>Heads why the bills of a damaged file were not recovered: &quot;Not read back: …&quot;.</extracomment>
        <translation>மீட்டெடுக்கப்படவில்லை</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>அமைப்புகளைப் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>The bills could not be read</source>
        <translation>பில்களைப் படிக்க முடியவில்லை</translation>
    </message>
    <message>
        <source>current screen</source>
        <extracomment>Said of the tab of the screen on show.</extracomment>
        <translation>திறந்துள்ள திரை</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>The title of the message box that confirms a save.</extracomment>
        <translation>முடிந்தது</translation>
    </message>
    <message>
        <source>Tillvane cannot open the shop&apos;s file.</source>
        <translation>Tillvane கடையின் கோப்பைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Check that the data folder is a folder, that the file in it is the shop&apos;s, and that both are yours to write; then start Tillvane again.</source>
        <translation>தரவுக் கோப்புறை உண்மையில் ஒரு கோப்புறையா, அதிலுள்ள கோப்பு கடையின் கோப்புதானா, இரண்டிலும் நீங்கள் எழுத முடியுமா என்று பாருங்கள்; பிறகு Tillvane-ஐ மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>Another program is using the shop&apos;s file.</source>
        <translation>வேறொரு நிரல் கடையின் கோப்பைப் பயன்படுத்துகிறது.</translation>
    </message>
    <message>
        <source>Close the other program, and start Tillvane again.</source>
        <translation>அந்த நிரலை மூடிவிட்டு, Tillvane-ஐ மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>the shop&apos;s file is damaged, and nothing more can be saved in it safely.</source>
        <translation>கடையின் கோப்பு சேதமடைந்துள்ளது, இனி இதில் எதையும் பாதுகாப்பாகச் சேமிக்க முடியாது.</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged, and Tillvane cannot open it.</source>
        <translation>கடையின் கோப்பு சேதமடைந்துள்ளது, Tillvane அதைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>கோப்பு அப்படியே விடப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>The disk is full, and Tillvane cannot open the shop&apos;s file.</source>
        <translation>வட்டு நிரம்பிவிட்டது, Tillvane கடையின் கோப்பைத் திறக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Free some space on the disk, and start Tillvane again.</source>
        <translation>வட்டில் கொஞ்சம் இடம் காலி செய்துவிட்டு, Tillvane-ஐ மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>the shop&apos;s file cannot be written (it or its folder is read-only).</source>
        <translation>கடையின் கோப்பில் எழுத முடியவில்லை (கோப்பையோ அதன் கோப்புறையையோ படிக்க மட்டுமே முடியும்).</translation>
    </message>
    <message>
        <source>Tillvane may not write to the shop&apos;s file.</source>
        <translation>கடையின் கோப்பில் எழுத Tillvane-க்கு அனுமதி இல்லை.</translation>
    </message>
    <message>
        <source>The file or its folder is read-only, or belongs to another user. Make it yours to write, and start Tillvane again.</source>
        <translation>கோப்பையோ கோப்புறையையோ படிக்க மட்டுமே முடியும், அல்லது அவை வேறொரு பயனருடையவை. அவற்றில் எழுத அனுமதி பெற்று, Tillvane-ஐ மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>the shop&apos;s file could not be opened (it may have been moved, or its folder removed).</source>
        <translation>கடையின் கோப்பைத் திறக்க முடியவில்லை (அது நகர்த்தப்பட்டிருக்கலாம், அல்லது அதன் கோப்புறை நீக்கப்பட்டிருக்கலாம்).</translation>
    </message>
    <message>
        <source>The disk failed while Tillvane read the shop&apos;s file.</source>
        <translation>Tillvane கடையின் கோப்பைப் படிக்கும்போது வட்டு பழுதானது.</translation>
    </message>
    <message>
        <source>The disk may be failing. Copy the data folder to another disk before anything else, and start Tillvane again.</source>
        <translation>வட்டு பழுதாகி வரலாம். முதலில் தரவுக் கோப்புறையை வேறு வட்டுக்கு நகலெடுத்து, Tillvane-ஐ மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>it failed in a way Tillvane has no words for; the details are written to standard error.</source>
        <translation>Tillvane-ஆல் சொல்ல முடியாத ஒரு பிழை ஏற்பட்டது; விவரங்கள் standard error-இல் எழுதப்பட்டுள்ளன.</translation>
    </message>
    <message>
        <source>No copy of the bills was made today: the lock %1 could not be taken within 5 seconds (another Tillvane may be copying, or the folder of copies cannot be written).</source>
        <translation>இன்று பில்களின் நகல் எடுக்கப்படவில்லை: பூட்டு %1-ஐ ஐந்து வினாடிகளில் பெற முடியவில்லை (வேறொரு Tillvane நகல் எடுத்துக்கொண்டிருக்கலாம், அல்லது நகல்களின் கோப்புறையில் எழுத முடியாது).</translation>
    </message>
    <message>
        <source>The newest good copy is from %1: %2</source>
        <translation>மிகப் புதிய நல்ல நகல் %1 அன்று எடுத்தது: %2</translation>
    </message>
    <message>
        <source>The newest good copy is from %1: %2

Tillvane can go on from that copy. The damaged file is kept beside it under a dated name, and every later bill it still holds is read back.</source>
        <translation>மிகப் புதிய நல்ல நகல் %1 அன்று எடுத்தது: %2

Tillvane அந்த நகலிலிருந்து தொடர முடியும். சேதமடைந்த கோப்பு தேதியிட்ட பெயரில் அதன் அருகிலேயே வைக்கப்படும், அதில் இன்னும் உள்ள பிந்தைய பில்கள் அனைத்தும் மீட்டெடுக்கப்படும்.</translation>
    </message>
    <message>
        <source>the shop&apos;s file was busy for 5 seconds (another program is using it). Try again.</source>
        <translation>கடையின் கோப்பு 5 வினாடிகள் பயன்பாட்டில் இருந்தது (வேறொரு நிரல் அதைப் பயன்படுத்துகிறது). மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>the shop&apos;s file was busy for 5 seconds (another program is using it). Nothing was stored; try again.</source>
        <translation>கடையின் கோப்பு 5 வினாடிகள் பயன்பாட்டில் இருந்தது (வேறொரு நிரல் அதைப் பயன்படுத்துகிறது). எதுவும் சேமிக்கப்படவில்லை; மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>the disk is full. Free some space on the disk and try again.</source>
        <translation>வட்டு நிரம்பிவிட்டது. வட்டில் கொஞ்சம் இடம் காலி செய்து மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>the disk is full. Nothing was stored; free some space on the disk and try again.</source>
        <translation>வட்டு நிரம்பிவிட்டது. எதுவும் சேமிக்கப்படவில்லை; வட்டில் கொஞ்சம் இடம் காலி செய்து மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>the shop&apos;s file cannot be written (it or its folder is read-only). Nothing was stored.</source>
        <translation>கடையின் கோப்பில் எழுத முடியவில்லை (கோப்பையோ அதன் கோப்புறையையோ படிக்க மட்டுமே முடியும்). எதுவும் சேமிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>the shop&apos;s file could not be opened (it may have been moved, or its folder removed). Nothing was stored.</source>
        <translation>கடையின் கோப்பைத் திறக்க முடியவில்லை (அது நகர்த்தப்பட்டிருக்கலாம், அல்லது அதன் கோப்புறை நீக்கப்பட்டிருக்கலாம்). எதுவும் சேமிக்கப்படவில்லை.</translation>
    </message>
    <message>
        <source>the disk failed while reading or writing the shop&apos;s file. Try again.</source>
        <translation>கடையின் கோப்பைப் படிக்கும்போது அல்லது எழுதும்போது வட்டு பழுதானது. மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>the disk failed while reading or writing the shop&apos;s file. Nothing was stored; try again.</source>
        <translation>கடையின் கோப்பைப் படிக்கும்போது அல்லது எழுதும்போது வட்டு பழுதானது. எதுவும் சேமிக்கப்படவில்லை; மீண்டும் முயற்சிக்கவும்.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What did not happen, then why: &quot;Not saved: the disk is full.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged, and nothing more can be saved in it safely.</source>
        <translation>கடையின் கோப்பு சேதமடைந்துள்ளது, இனி இதில் எதையும் பாதுகாப்பாகச் சேமிக்க முடியாது.</translation>
    </message>
    <message>
        <source>current screen, %1</source>
        <extracomment>Said of the tab of the screen on show: %1 what else describes the tab.</extracomment>
        <translation>திறந்துள்ள திரை, %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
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
        <source>Today&apos;s copy is made, but the folder of copies %1 cannot be listed: Tillvane can neither remove old copies nor find one to go on from. Let its owner read the folder.</source>
        <translation>இன்றைய நகல் எடுக்கப்பட்டது, ஆனால் நகல்களின் கோப்புறை %1 இன் பட்டியலைப் படிக்க முடியவில்லை: Tillvane பழைய நகல்களை நீக்கவும் முடியாது, தொடர ஒரு நகலைக் கண்டுபிடிக்கவும் முடியாது. கோப்புறையைப் படிக்க அதன் உரிமையாளரிடம் அனுமதி பெறவும்.</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged.</source>
        <translation>கடையின் கோப்பு சேதமடைந்துள்ளது.</translation>
    </message>
    <message>
        <source>Nothing more can be saved in it safely, and there is no good copy of it yet. Copy the data folder to another disk before anything else.</source>
        <translation>இனி இதில் எதையும் பாதுகாப்பாகச் சேமிக்க முடியாது, இதன் நல்ல நகலும் இன்னும் இல்லை. முதலில் தரவுக் கோப்புறையை வேறு வட்டுக்கு நகலெடுக்கவும்.</translation>
    </message>
    <message>
        <source>Go on from the copy</source>
        <translation>நகலிலிருந்து தொடர்</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>Declines going on from the copy for now.</extracomment>
        <translation>இப்போது வேண்டாம்</translation>
    </message>
    <message>
        <source>The shop now runs on the copy of %1.</source>
        <translation>கடை இப்போது %1 அன்றைய நகலில் இயங்குகிறது.</translation>
    </message>
    <message>
        <source>Copied the bills to %1 (%2).</source>
        <translation>பில்கள் %1-இல் நகலெடுக்கப்பட்டன (%2).</translation>
    </message>
    <message>
        <source>1 bill, of %1, with the items and the settings.</source>
        <translation>1 பில், %1 அன்று, பொருட்கள் மற்றும் அமைப்புகளுடன்.</translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s), up to %1, with the items and the settings.</source>
        <translation>
            <numerusform>%n பில், %1 வரை, பொருட்கள் மற்றும் அமைப்புகளுடன்.</numerusform>
            <numerusform>%n பில்கள், %1 வரை, பொருட்கள் மற்றும் அமைப்புகளுடன்.</numerusform>
        </translation>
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
        <extracomment>After copying the bills to a folder: %1 the copy&apos;s path, %2 its size.</extracomment>
        <translation>நகல் %1-இல் உள்ளது (%2).</translation>
    </message>
    <message>
        <source>Billing</source>
        <extracomment>A tab of the window: the screen where bills are rung up.</extracomment>
        <translation>பில்லிங்</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>A tab of the window: the catalogue of items and prices.</extracomment>
        <translation>பொருட்கள்</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>A tab of the window: the past bills and the day&apos;s takings.</extracomment>
        <translation>பழைய பில்கள்</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>A tab of the window: the business&apos;s name, phone, GST number and currency.</extracomment>
        <translation>அமைப்புகள்</translation>
    </message>
    <message>
        <source>Screens</source>
        <extracomment>The row of tabs, one a screen, as a screen reader names it.</extracomment>
        <translation>திரைகள்</translation>
    </message>
    <message>
        <source>The shop now runs on the copy of %1. The damaged file is kept, unchanged, as %2.</source>
        <translation>கடை இப்போது %1 அன்றைய நகலில் இயங்குகிறது. சேதமடைந்த கோப்பு மாற்றமின்றி %2 ஆக வைக்கப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>The damaged file is kept, unchanged, as %1.</source>
        <translation>சேதமடைந்த கோப்பு மாற்றமின்றி %1 ஆக வைக்கப்பட்டுள்ளது.</translation>
    </message>
    <message>
        <source>Reading back the bills from the damaged file…</source>
        <translation>சேதமடைந்த கோப்பிலிருந்து பில்கள் மீட்டெடுக்கப்படுகின்றன…</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops recovering the bills of a damaged file.</extracomment>
        <translation>நிறுத்து</translation>
    </message>
    <message>
        <source>Reading back the bills from the damaged file… %1 read so far.</source>
        <translation>சேதமடைந்த கோப்பிலிருந்து பில்கள் மீட்டெடுக்கப்படுகின்றன… இதுவரை %1 படிக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>The read-back from the damaged file was stopped.</source>
        <translation>சேதமடைந்த கோப்பிலிருந்து மீட்டெடுப்பது நிறுத்தப்பட்டது.</translation>
    </message>
    <message>
        <source>The bills could not be read back from the damaged file.</source>
        <translation>சேதமடைந்த கோப்பிலிருந்து பில்களை மீட்டெடுக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Tillvane has read back the bills of a damaged file.</source>
        <translation>Tillvane ஒரு சேதமடைந்த கோப்பின் பில்களை மீட்டெடுத்துவிட்டது.</translation>
    </message>
    <message>
        <source>Tillvane has gone on from the copy of %1.</source>
        <translation>Tillvane %1 அன்றைய நகலிலிருந்து தொடர்கிறது.</translation>
    </message>
    <message>
        <source>Its bills had been read back already, and nothing was read twice.</source>
        <translation>இதன் பில்கள் ஏற்கெனவே மீட்டெடுக்கப்பட்டிருந்தன, எதுவும் இரண்டு முறை படிக்கப்படவில்லை.</translation>
    </message>
    <message numerus="yes">
        <source>The damaged file was cut short: its last %n page(s) are missing, and what they held is lost.</source>
        <translation>
            <numerusform>சேதமடைந்த கோப்பு பாதியில் முடிகிறது: அதன் கடைசி %n பக்கம் இல்லை, அதில் இருந்தது இழக்கப்பட்டது.</numerusform>
            <numerusform>சேதமடைந்த கோப்பு பாதியில் முடிகிறது: அதன் கடைசி %n பக்கங்கள் இல்லை, அவற்றில் இருந்தது இழக்கப்பட்டது.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read from the damaged file: what it held beyond the copy is not in the shop&apos;s file.</source>
        <translation>சேதமடைந்த கோப்பிலிருந்து எதையும் படிக்க முடியவில்லை: நகலுக்குப் பின் அதில் இருந்தவை கடையின் கோப்பில் இல்லை.</translation>
    </message>
    <message numerus="yes">
        <source>%n later bill(s) read back, with %1.</source>
        <extracomment>%1 is &quot;%n line(s)&quot;, the bill lines read back with the bills.</extracomment>
        <translation>
            <numerusform>பிந்தைய %n பில் மீட்டெடுக்கப்பட்டது; அதில் %1.</numerusform>
            <numerusform>பிந்தைய %n பில்கள் மீட்டெடுக்கப்பட்டன; அவற்றில் %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>The bill lines read back with the later bills, as in &quot;…, with 12 lines.&quot;</extracomment>
        <translation>
            <numerusform>%n பொருள்</numerusform>
            <numerusform>%n பொருட்கள்</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them with a new number, as bills sold since hold theirs.</source>
        <translation>
            <numerusform>அவற்றில் %n பில்லுக்குப் புதிய எண் தரப்பட்டது, ஏனெனில் பின்னர் போட்ட ஒரு பில் அந்த எண்ணைக் கொண்டுள்ளது.</numerusform>
            <numerusform>அவற்றில் %n பில்களுக்குப் புதிய எண்கள் தரப்பட்டன, ஏனெனில் பின்னர் போட்ட பில்கள் அந்த எண்களைக் கொண்டுள்ளன.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s) the shop&apos;s file already held were passed over.</source>
        <translation>
            <numerusform>கடையின் கோப்பில் ஏற்கெனவே இருந்த %n பில் விடப்பட்டது.</numerusform>
            <numerusform>கடையின் கோப்பில் ஏற்கெனவே இருந்த %n பில்கள் விடப்பட்டன.</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1 added, %2 changed, %3 removed since the copy.</source>
        <translation>பொருட்கள்: நகலுக்குப் பின் %1 சேர்க்கப்பட்டன, %2 மாற்றப்பட்டன, %3 நீக்கப்பட்டன.</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed in the shop since the copy stood in place stay as changed.</source>
        <translation>
            <numerusform>நகல் வைக்கப்பட்ட பின் கடையில் மாற்றிய %n பொருள் மாற்றியபடியே இருக்கும்.</numerusform>
            <numerusform>நகல் வைக்கப்பட்ட பின் கடையில் மாற்றிய %n பொருட்கள் மாற்றியபடியே இருக்கும்.</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings were changed in the shop since the copy stood in place, and stay as changed.</source>
        <translation>நகல் வைக்கப்பட்ட பின் கடையில் அமைப்புகள் மாற்றப்பட்டன, அவை மாற்றியபடியே இருக்கும்.</translation>
    </message>
    <message>
        <source>The settings were read back.</source>
        <translation>அமைப்புகள் மீட்டெடுக்கப்பட்டன.</translation>
    </message>
    <message>
        <source>The settings could not be read back; those of the copy stand.</source>
        <translation>அமைப்புகளை மீட்டெடுக்க முடியவில்லை; நகலின் அமைப்புகளே உள்ளன.</translation>
    </message>
    <message>
        <source>Every row could be read.</source>
        <translation>எல்லாப் பதிவுகளும் படிக்கப்பட்டன.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from damaged pages held no bill or line as Tillvane writes them, and were left out.</source>
        <translation>
            <numerusform>சேதமடைந்த பக்கங்களிலிருந்து படித்த %n பதிவில் Tillvane எழுதுவது போன்ற பில்லோ பில் பொருளோ இல்லை, அதனால் அது விடப்பட்டது.</numerusform>
            <numerusform>சேதமடைந்த பக்கங்களிலிருந்து படித்த %n பதிவுகளில் Tillvane எழுதுவது போன்ற பில்லோ பில் பொருளோ இல்லை, அதனால் அவை விடப்பட்டன.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill line(s), for %1 in all, were read whose bill was lost; they are kept in %2.</source>
        <translation>
            <numerusform>பில் தொலைந்த %n பில் பொருள், மொத்தம் %1, படிக்கப்பட்டது; அது %2-இல் வைக்கப்பட்டுள்ளது.</numerusform>
            <numerusform>பில் தொலைந்த %n பில் பொருட்கள், மொத்தம் %1, படிக்கப்பட்டன; அவை %2-இல் வைக்கப்பட்டுள்ளன.</numerusform>
        </translation>
    </message>
    <message>
        <source>The damaged file&apos;s first page could not be read, and the copy&apos;s was read in its place.</source>
        <translation>சேதமடைந்த கோப்பின் முதல் பக்கத்தைப் படிக்க முடியவில்லை, அதற்குப் பதிலாக நகலின் முதல் பக்கம் படிக்கப்பட்டது.</translation>
    </message>
    <message>
        <source>A damaged file beside the shop&apos;s file holds bills the shop&apos;s file does not.</source>
        <translation>கடையின் கோப்பின் அருகில் உள்ள ஒரு சேதமடைந்த கோப்பில், கடையின் கோப்பில் இல்லாத பில்கள் உள்ளன.</translation>
    </message>
    <message>
        <source>Tillvane stopped before it had read back the bills from the damaged file.</source>
        <translation>சேதமடைந்த கோப்பிலிருந்து பில்களை மீட்டெடுப்பதற்குள் Tillvane நின்றுவிட்டது.</translation>
    </message>
    <message>
        <source>The shop runs on the copy of %1. The damaged file is kept, unchanged, as %2; the bills it holds beyond the copy are not yet in the shop&apos;s file.</source>
        <translation>கடை %1 அன்றைய நகலில் இயங்குகிறது. சேதமடைந்த கோப்பு மாற்றமின்றி %2 ஆக வைக்கப்பட்டுள்ளது; நகலுக்குப் பின் அதில் உள்ள பில்கள் இன்னும் கடையின் கோப்பில் இல்லை.</translation>
    </message>
    <message>
        <source>The file is %1. Tillvane reads back every bill in it that the shop&apos;s file lacks; the items and the settings stay as they are now.</source>
        <translation>கோப்பு %1. கடையின் கோப்பில் இல்லாத அதன் ஒவ்வொரு பில்லையும் Tillvane மீட்டெடுக்கும்; பொருட்களும் அமைப்புகளும் இப்போது உள்ளபடியே இருக்கும்.</translation>
    </message>
    <message>
        <source>Tillvane can read them back now.</source>
        <translation>Tillvane அவற்றை இப்போது மீட்டெடுக்க முடியும்.</translation>
    </message>
    <message>
        <source>Leave them out only when you are done with that file: it stays where it is, and Tillvane asks no more.</source>
        <translation>அந்தக் கோப்பு இனி தேவையில்லை என்றால் மட்டுமே அவற்றை விடவும்: கோப்பு இருக்கும் இடத்திலேயே இருக்கும், Tillvane மீண்டும் கேட்காது.</translation>
    </message>
    <message>
        <source>The bills the damaged file holds beyond the copy are not yet in the shop&apos;s file; Tillvane reads them back when it starts next.</source>
        <translation>நகலுக்குப் பின் சேதமடைந்த கோப்பில் உள்ள பில்கள் இன்னும் கடையின் கோப்பில் இல்லை; அடுத்த முறை தொடங்கும்போது Tillvane அவற்றை மீட்டெடுக்கும்.</translation>
    </message>
    <message>
        <source>Tillvane could not note that the damaged file is left.</source>
        <translation>சேதமடைந்த கோப்பு விடப்பட்டது என்பதை Tillvane பதிவு செய்ய முடியவில்லை.</translation>
    </message>
    <message>
        <source>It asks again at the next start.</source>
        <translation>அடுத்த முறை தொடங்கும்போது அது மீண்டும் கேட்கும்.</translation>
    </message>
    <message>
        <source>There is no good copy to go on from.</source>
        <translation>தொடர நல்ல நகல் எதுவும் இல்லை.</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged: what is saved in it may be lost. Copy the data folder %1 to another disk before anything else, and have the file looked at.</source>
        <translation>கடையின் கோப்பு சேதமடைந்துள்ளது: அதில் சேமிப்பவை இழக்கப்படலாம். முதலில் தரவுக் கோப்புறை %1-ஐ வேறு வட்டுக்கு நகலெடுக்கவும், பின் கோப்பைத் தெரிந்தவரிடம் காட்டவும்.</translation>
    </message>
    <message>
        <source>Tillvane cannot make its data folder.</source>
        <translation>Tillvane தன் தரவுக் கோப்புறையை உருவாக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>Read them back</source>
        <extracomment>Recovers into the shop&apos;s file the bills a damaged file holds.</extracomment>
        <translation>மீட்டெடு</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Asks again at the next start.</extracomment>
        <translation>பிறகு</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <extracomment>Leaves the damaged file&apos;s bills out of the shop&apos;s file for good.</extracomment>
        <translation>விட்டுவிடு</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes Tillvane rather than going on from the copy.</extracomment>
        <translation>மூடு</translation>
    </message>
    <message>
        <source>Tillvane could not go on from the copy.</source>
        <translation>Tillvane நகலிலிருந்து தொடர முடியவில்லை.</translation>
    </message>
    <message>
        <source>There is no good copy of it yet.</source>
        <translation>இதன் நல்ல நகல் இன்னும் இல்லை.</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>Heads the damaged-file dialog: %1 the path of the shop&apos;s file.</extracomment>
        <translation>கோப்பு: %1</translation>
    </message>
    <message>
        <source>Nothing more can be saved in it safely.</source>
        <translation>இனி இதில் எதையும் பாதுகாப்பாகச் சேமிக்க முடியாது.</translation>
    </message>
    <message>
        <source>The bill on screen stays.</source>
        <translation>திரையில் உள்ள பில் அப்படியே இருக்கும்.</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) could not be read, and more whose number cannot be told.</source>
        <translation>
            <numerusform>%n பதிவைப் படிக்க முடியவில்லை, எண்ணிக்கை சொல்ல முடியாத மேலும் சில பதிவுகளையும் படிக்க முடியவில்லை.</numerusform>
            <numerusform>%n பதிவுகளைப் படிக்க முடியவில்லை, எண்ணிக்கை சொல்ல முடியாத மேலும் சில பதிவுகளையும் படிக்க முடியவில்லை.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) could not be read.</source>
        <translation>
            <numerusform>%n பதிவைப் படிக்க முடியவில்லை.</numerusform>
            <numerusform>%n பதிவுகளைப் படிக்க முடியவில்லை.</numerusform>
        </translation>
    </message>
    <message>
        <source>Some rows could not be read.</source>
        <translation>சில பதிவுகளைப் படிக்க முடியவில்லை.</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <extracomment>The start-up dialog&apos;s details: the shop&apos;s file, and what the shopkeeper can do.</extracomment>
        <translation>கோப்பு: %1

%2</translation>
    </message>
    <message>
        <source>Folder: %1

Something else may stand at that path (a file named .tillvane in the home folder), or the home folder may not be writable or the disk full. Move it aside or make room, and start Tillvane again.</source>
        <translation>கோப்புறை: %1

அந்த இடத்தில் வேறு ஏதோ இருக்கலாம் (முகப்புக் கோப்புறையில் .tillvane என்ற கோப்பு), அல்லது முகப்புக் கோப்புறையில் எழுத முடியாமல் இருக்கலாம், அல்லது வட்டு நிரம்பியிருக்கலாம். அதை நகர்த்தவும் அல்லது இடம் காலி செய்யவும், பிறகு Tillvane-ஐ மீண்டும் திறக்கவும்.</translation>
    </message>
    <message>
        <source>The file is left as it is. There is no good copy of it to go on from.</source>
        <translation>கோப்பு அப்படியே விடப்பட்டுள்ளது. தொடர்வதற்கு இதன் நல்ல நகல் இல்லை.</translation>
    </message>
    <message>
        <source>The damaged file is where it was.</source>
        <translation>சேதமடைந்த கோப்பு இருந்த இடத்திலேயே உள்ளது.</translation>
    </message>
</context>
</TS>
