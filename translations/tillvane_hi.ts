<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Billing</name>
    <message>
        <source>Not added: the quantity %1 is not a whole number.</source>
        <translation>नहीं जुड़ा: मात्रा %1 पूरी संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Not added: no item name typed.</source>
        <translation>नहीं जुड़ा: सामान का नाम नहीं लिखा।</translation>
    </message>
    <message>
        <source>Not added: no quantity typed.</source>
        <translation>नहीं जुड़ा: मात्रा नहीं लिखी।</translation>
    </message>
    <message>
        <source>Not added: no item is named %1.</source>
        <translation>नहीं जुड़ा: %1 नाम का कोई सामान नहीं है।</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <extracomment>After &quot;no item is named …&quot;: the stored name nearest to what was typed.</extracomment>
        <translation>क्या आपका मतलब %1 था?</translation>
    </message>
    <message>
        <source>Not added: the quantity %1 is too large.</source>
        <translation>नहीं जुड़ा: मात्रा %1 बहुत बड़ी है।</translation>
    </message>
    <message>
        <source>Not added: the amount would be too large.</source>
        <translation>नहीं जुड़ा: रकम बहुत बड़ी हो जाएगी।</translation>
    </message>
    <message>
        <source>%1, quantity %2, %3%4.</source>
        <extracomment>Heard as a line joins the bill: the item, its quantity, the currency and the subtotal.</extracomment>
        <translation>%1, मात्रा %2, %3%4।</translation>
    </message>
    <message>
        <source>Not saved: the bill has no lines.</source>
        <translation>सेव नहीं हुआ: बिल में कोई सामान नहीं है।</translation>
    </message>
    <message>
        <source>Bill Saved</source>
        <extracomment>The message box that confirms a bill was stored.</extracomment>
        <translation>बिल सेव हो गया</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column of the bill: the item&apos;s name.</extracomment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Price</source>
        <extracomment>A column of the bill: the price of one.</extracomment>
        <translation>दाम</translation>
    </message>
    <message>
        <source>Qty</source>
        <extracomment>A column of the bill: how many; short, the column is narrow.
----------
The box for how many of the item go on the bill: short, the box is narrow.</extracomment>
        <translation>मात्रा</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <extracomment>A column of the bill: price times quantity.</extracomment>
        <translation>रकम</translation>
    </message>
    <message>
        <source>Billing</source>
        <extracomment>The billing screen&apos;s name, as a screen reader says it.</extracomment>
        <translation>बिलिंग</translation>
    </message>
    <message>
        <source>Bill lines</source>
        <extracomment>The table of the lines of the bill being rung up.</extracomment>
        <translation>बिल का सामान</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>The button that puts the typed item on the bill.</extracomment>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Item</source>
        <extracomment>The box where the cashier types the item&apos;s name.</extracomment>
        <translation>सामान</translation>
    </message>
    <message>
        <source>Receipt preview</source>
        <extracomment>The receipt as it will be printed, beside the bill.</extracomment>
        <translation>रसीद की झलक</translation>
    </message>
    <message>
        <source>Print &amp; Save</source>
        <extracomment>The button that stores the bill (and will print it).</extracomment>
        <translation>प्रिंट और सेव</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The button that throws the bill on screen away.</extracomment>
        <translation>बिल हटाएँ</translation>
    </message>
    <message>
        <source>No items yet: add them on the Items screen, Ctrl+2</source>
        <translation>अभी कोई सामान नहीं: सामान वाली स्क्रीन पर जोड़ें, Ctrl+2</translation>
    </message>
    <message>
        <source>Item suggestions</source>
        <extracomment>The list of stored names that match what is typed.</extracomment>
        <translation>सामान के सुझाव</translation>
    </message>
    <message>
        <source>%1, 1 suggestion</source>
        <extracomment>Heard as the list of names opens: the only name, with its price.</extracomment>
        <translation>%1, 1 सुझाव</translation>
    </message>
    <message numerus="yes">
        <source>%1, 1 of %n suggestion(s)</source>
        <extracomment>Heard as the list of names opens: the best name, with its price, first of %n.</extracomment>
        <translation>
            <numerusform>%1, %n सुझाव में से 1</numerusform>
            <numerusform>%1, %n सुझावों में से 1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, as typed</source>
        <extracomment>Heard as the highlight leaves the list for the box: what the box holds.</extracomment>
        <translation>%1, जैसा लिखा</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>Heard as the highlight moves: the name with its price, and where it stands in the list.</extracomment>
        <translation>%1, %3 में से %2</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <extracomment>The kind of a disk, in the folder chooser&apos;s Type column.</extracomment>
        <translation>ड्राइव</translation>
    </message>
    <message>
        <source>File</source>
        <extracomment>The kind of a file, in the folder chooser&apos;s Type column.</extracomment>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>The kind of what is neither file, folder nor link, in the folder chooser&apos;s Type column.</extracomment>
        <translation>पता नहीं</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <extracomment>The kind of a folder, in the folder chooser&apos;s Type column.</extracomment>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <extracomment>The kind of a link, in the folder chooser&apos;s Type column.</extracomment>
        <translation>शॉर्टकट</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <extracomment>The folder chooser: heads the box of the folder on show.</extracomment>
        <translation>इसमें देखें:</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The folder chooser&apos;s button to the folder shown before.</extracomment>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Go back</source>
        <extracomment>The folder chooser&apos;s button to the folder shown before, as a screen reader describes it.</extracomment>
        <translation>पिछले फ़ोल्डर पर जाएँ</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The folder chooser&apos;s button to the folder left by Back.</extracomment>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Go forward</source>
        <extracomment>The folder chooser&apos;s button to the folder left by Back, as a screen reader describes it.</extracomment>
        <translation>अगले फ़ोल्डर पर जाएँ</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <extracomment>The folder chooser&apos;s button to the folder that holds the one on show.</extracomment>
        <translation>ऊपर का फ़ोल्डर</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>ऊपर के फ़ोल्डर पर जाएँ</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <extracomment>The folder chooser&apos;s button that makes a folder in the one on show.</extracomment>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <extracomment>The same button, as a screen reader describes it.</extracomment>
        <translation>नया फ़ोल्डर बनाएँ</translation>
    </message>
    <message>
        <source>List View</source>
        <extracomment>The folder chooser&apos;s button that shows the folders as a list of names.</extracomment>
        <translation>सूची</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>फ़ोल्डर सूची में दिखाएँ</translation>
    </message>
    <message>
        <source>Detail View</source>
        <extracomment>The folder chooser&apos;s button that shows the folders with their size, kind and date.</extracomment>
        <translation>ब्योरे के साथ</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>फ़ोल्डर ब्योरे के साथ दिखाएँ</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <extracomment>The folder chooser&apos;s list of places at its left.</extracomment>
        <translation>जगहों की पट्टी</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>जगहों और बुकमार्क की सूची</translation>
    </message>
    <message>
        <source>Files</source>
        <extracomment>The folder chooser&apos;s list of the folders in the one on show.</extracomment>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <extracomment>The folder chooser: heads the box of which kind of files it shows.</extracomment>
        <translation>फ़ाइल का प्रकार:</translation>
    </message>
    <message>
        <source>Directories</source>
        <extracomment>The only kind of files the folder chooser shows: folders.</extracomment>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>Directory:</source>
        <extracomment>The folder chooser: heads the box of the folder&apos;s name.</extracomment>
        <translation>फ़ोल्डर:</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <extracomment>The folder chooser&apos;s button that takes the folder; &amp; marks the key that presses it.</extracomment>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <extracomment>The folder chooser&apos;s menu on a folder: renames it.</extracomment>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <extracomment>The folder chooser&apos;s menu on a folder: deletes it.</extracomment>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <extracomment>The folder chooser&apos;s menu: shows the folders whose name starts with a dot.</extracomment>
        <translation>छिपी फ़ाइलें भी दिखाएँ</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <extracomment>The folder chooser&apos;s menu: makes a folder.</extracomment>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>New Folder</source>
        <extracomment>The name a new folder is given until it is renamed.</extracomment>
        <translation>नया फ़ोल्डर</translation>
    </message>
    <message>
        <source>Show </source>
        <extracomment>The menu of the folder chooser&apos;s column headings: Qt puts a heading (&quot;Size&quot;) after it.</extracomment>
        <translation>दिखाएँ: </translation>
    </message>
    <message>
        <source>Recent Places</source>
        <extracomment>The folder chooser&apos;s list of the folders chosen lately.</extracomment>
        <translation>हाल की जगहें</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>The menu on a place of the folder chooser&apos;s list: takes it off the list.</extracomment>
        <translation>सूची से हटाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The title of the folder chooser&apos;s question whether to delete a folder.</extracomment>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>क्या आप सचमुच &apos;%1&apos; को मिटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; में लिखने की अनुमति नहीं है।
क्या फिर भी उसे मिटाना है?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>फ़ोल्डर मिटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
फ़ोल्डर नहीं मिला।
देख लें कि फ़ोल्डर का नाम सही लिखा है।</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <extracomment>A heading of the folder chooser&apos;s columns: the folder&apos;s name.</extracomment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>A heading of the folder chooser&apos;s columns: the file&apos;s size.</extracomment>
        <translation>आकार</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <extracomment>A heading of the folder chooser&apos;s columns: when the folder was last changed.</extracomment>
        <translation>बदलने की तारीख़</translation>
    </message>
    <message>
        <source>Computer</source>
        <extracomment>The folder chooser&apos;s place that holds every disk.</extracomment>
        <translation>कंप्यूटर</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <extracomment>A heading of the folder chooser&apos;s columns: what kind of entry it is.</extracomment>
        <translation>प्रकार</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <extracomment>A message box&apos;s button that closes it.</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The folder chooser&apos;s button that closes it, choosing nothing.</extracomment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <extracomment>Answers the folder chooser&apos;s question &quot;delete it?&quot; with yes.</extracomment>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <extracomment>Answers the folder chooser&apos;s question &quot;delete it?&quot; with no.</extracomment>
        <translation>नहीं</translation>
    </message>
</context>
<context>
    <name>Receipt</name>
    <message>
        <source>Total: %1%2</source>
        <extracomment>The bill&apos;s total under the lines: %1 the shop&apos;s currency, %2 the amount.</extracomment>
        <translation>कुल: %1%2</translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message numerus="yes">
        <source>%n bill(s)</source>
        <extracomment>A number of bills, inside a day&apos;s takings.</extracomment>
        <translation>
            <numerusform>%n बिल</numerusform>
            <numerusform>%n बिल</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: no bills yet</source>
        <extracomment>A day&apos;s takings with no bill: %1 the day (&quot;Today, 04-01-2027&quot;).</extracomment>
        <translation>%1: अभी कोई बिल नहीं</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <extracomment>A day&apos;s takings: the day (&quot;Today, 04-01-2027&quot;), &quot;%n bill(s)&quot; and the total.</extracomment>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>a total too large to add up</source>
        <translation>इतना बड़ा जोड़ कि गिना नहीं जा सकता</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>The screen of past bills and the day&apos;s takings.</extracomment>
        <translation>पुराने बिल</translation>
    </message>
    <message>
        <source>Bills</source>
        <extracomment>The table of past bills, newest first.</extracomment>
        <translation>बिल</translation>
    </message>
    <message>
        <source>Bill #</source>
        <extracomment>A column of past bills: the bill&apos;s number.</extracomment>
        <translation>बिल नं.</translation>
    </message>
    <message>
        <source>Date</source>
        <extracomment>A column of past bills: the day and time it was stored.</extracomment>
        <translation>तारीख़</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>A column of past bills: the bill&apos;s total.</extracomment>
        <translation>कुल</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <extracomment>Heads today&apos;s takings: %1 the day, 04-01-2027.</extracomment>
        <translation>आज, %1</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>The screen of the catalogue of items and their prices.</extracomment>
        <translation>सामान</translation>
    </message>
    <message>
        <source>Item Name</source>
        <extracomment>The box for a new item&apos;s name.</extracomment>
        <translation>सामान का नाम</translation>
    </message>
    <message>
        <source>Price</source>
        <extracomment>The box for a new item&apos;s price.
----------
A column of the catalogue: the item&apos;s price.</extracomment>
        <translation>दाम</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that stores the new item.</extracomment>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>ID</source>
        <extracomment>A column of the catalogue: the item&apos;s number.</extracomment>
        <translation>नं.</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A column of the catalogue: the item&apos;s name.</extracomment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Not saved: the price %1 is not a number.</source>
        <translation>सेव नहीं हुआ: दाम %1 संख्या नहीं है।</translation>
    </message>
    <message>
        <source>Write it with a point: %1.</source>
        <translation>दशमलव बिंदु से लिखें: %1।</translation>
    </message>
    <message>
        <source>Not saved: no item name typed.</source>
        <translation>सेव नहीं हुआ: सामान का नाम नहीं लिखा।</translation>
    </message>
    <message>
        <source>Not saved: no price typed.</source>
        <translation>सेव नहीं हुआ: दाम नहीं लिखा।</translation>
    </message>
    <message>
        <source>Item saved; the list of items could not be read again</source>
        <translation>सामान सेव हो गया; सामान की सूची दोबारा नहीं पढ़ी जा सकी</translation>
    </message>
    <message>
        <source>a price that is no number</source>
        <translation>ऐसा दाम जो संख्या नहीं है</translation>
    </message>
    <message>
        <source>%1 is in the catalogue at %2. Bill %1 at %3 from now on?</source>
        <translation>%1 का दाम अभी %2 है। अब से %3 कर दें?</translation>
    </message>
    <message>
        <source>Yes</source>
        <extracomment>Bills the item at the new price from now on.</extracomment>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <extracomment>Keeps the price in the catalogue.</extracomment>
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
        <extracomment>Answers &quot;save as an item of its own?&quot; with no.</extracomment>
        <translation>सेव न करें</translation>
    </message>
    <message>
        <source>%1 (replaced)</source>
        <extracomment>An item replaced by a newer one of the same name: %1 its name.</extracomment>
        <translation>%1 (बदला गया)</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>The screen of the business&apos;s name, phone, GST number and currency.</extracomment>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Business Name</source>
        <extracomment>The shop&apos;s name, printed at the head of every receipt.</extracomment>
        <translation>दुकान का नाम</translation>
    </message>
    <message>
        <source>Phone</source>
        <extracomment>The shop&apos;s phone number, printed on every receipt.</extracomment>
        <translation>फ़ोन</translation>
    </message>
    <message>
        <source>GST</source>
        <extracomment>The shop&apos;s GST number (Goods and Services Tax registration), printed on every receipt.</extracomment>
        <translation>GST</translation>
    </message>
    <message>
        <source>Currency</source>
        <extracomment>The sign printed before every amount: ₹, $, € or the shop&apos;s own.</extracomment>
        <translation>मुद्रा</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <extracomment>The button that stores the settings.</extracomment>
        <translation>सेटिंग सेव करें</translation>
    </message>
    <message>
        <source>Copy the bills to…</source>
        <translation>बिलों की कॉपी किसी फ़ोल्डर या पेन ड्राइव में रखें…</translation>
    </message>
    <message>
        <source>Settings not saved: the stored settings could not be read, and the form would be written over them.</source>
        <translation>सेटिंग सेव नहीं हुई: सेव की हुई सेटिंग पढ़ी नहीं जा सकी, और यह फ़ॉर्म उनके ऊपर लिख दिया जाता।</translation>
    </message>
    <message>
        <source>Settings Saved</source>
        <extracomment>The message box that confirms the settings were stored.</extracomment>
        <translation>सेटिंग सेव हो गई</translation>
    </message>
    <message>
        <source>Copy the bills to</source>
        <translation>बिलों की कॉपी किसी फ़ोल्डर या पेन ड्राइव में रखें</translation>
    </message>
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
        <extracomment>Writes the copy over the one of the same name in that folder.</extracomment>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Keep it</source>
        <extracomment>Leaves the copy already in that folder as it is.</extracomment>
        <translation>रहने दें</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4 without a readable total)</source>
        <extracomment>A day&apos;s takings: the day, &quot;%n bill(s)&quot;, the total, and &quot;%n bill(s)&quot; whose stored total is no number.</extracomment>
        <translation>%1: %2, %3 (%4 जिनका कुल पढ़ा नहीं जा सका)</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Heard as History opens: the screen&apos;s name, then today&apos;s takings.</extracomment>
        <translation>%1। %2</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>line,bill,item,price,quantity,subtotal</source>
        <translation>पंक्ति,बिल,सामान,दाम,मात्रा,रकम</translation>
    </message>
    <message>
        <source>No copy in %1 holds the shop&apos;s bills.</source>
        <translation>%1 में किसी कॉपी में दुकान के बिल नहीं हैं।</translation>
    </message>
    <message>
        <source>No copy in %1 passes its check.</source>
        <translation>%1 की कोई भी कॉपी जाँच में सही नहीं निकली।</translation>
    </message>
    <message>
        <source>a folder named %1 stands in %2, where the copy goes.</source>
        <translation>%2 में, जहाँ कॉपी रखी जानी है, %1 नाम का एक फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>the disk or stick holding %1 is full.</source>
        <translation>%1 वाली डिस्क या पेन ड्राइव भर गई है।</translation>
    </message>
    <message>
        <source>the folder %1 may not be written (it or its disk is read-only).</source>
        <translation>फ़ोल्डर %1 में लिखा नहीं जा सकता (वह या उसकी डिस्क केवल पढ़ने के लिए है)।</translation>
    </message>
    <message>
        <source>the disk or stick holding %1 failed to write.</source>
        <translation>%1 वाली डिस्क या पेन ड्राइव पर लिखा नहीं जा सका।</translation>
    </message>
    <message>
        <source>the folder %1 cannot take the copy (it may be missing, a file, or a link to nothing).</source>
        <translation>फ़ोल्डर %1 में कॉपी नहीं रखी जा सकती (शायद वह है ही नहीं, या फ़ाइल है, या किसी ऐसी जगह का लिंक है जो नहीं है)।</translation>
    </message>
    <message>
        <source>the copy written to %1 did not read back as it was written, so the disk or stick there may be failing; the shop&apos;s file checks sound, and nothing was kept there.</source>
        <translation>%1 में लिखी कॉपी वापस पढ़ने पर वैसी नहीं निकली जैसी लिखी गई थी, इसलिए वहाँ की डिस्क या पेन ड्राइव ख़राब हो सकती है; दुकान की फ़ाइल ठीक है, और वहाँ कुछ नहीं रखा गया।</translation>
    </message>
    <message>
        <source>the lines whose bill is lost could not be written to %1.</source>
        <translation>जिन पंक्तियों का बिल खो गया है, वे %1 में लिखी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>the damaged file could not be moved aside to %1.</source>
        <translation>ख़राब फ़ाइल को हटाकर %1 के रूप में नहीं रखा जा सका।</translation>
    </message>
    <message>
        <source>the copy %1 could not be put in the place of the damaged file.</source>
        <translation>कॉपी %1 को ख़राब फ़ाइल की जगह नहीं रखा जा सका।</translation>
    </message>
    <message>
        <source>the database did not keep the bill as it was written (a trigger or a view of another program&apos;s?), so it was not saved.</source>
        <translation>डेटाबेस ने बिल वैसा नहीं रखा जैसा लिखा गया था (किसी दूसरे प्रोग्राम का ट्रिगर या व्यू?), इसलिए वह सेव नहीं हुआ।</translation>
    </message>
    <message>
        <source>the stored price of &quot;%1&quot; is not a number.</source>
        <translation>&quot;%1&quot; का सेव किया हुआ दाम संख्या नहीं है।</translation>
    </message>
</context>
<context>
    <name>Widgets</name>
    <message>
        <source>Not done: an unknown failure.</source>
        <translation>नहीं हुआ: कोई अनजानी गड़बड़ी।</translation>
    </message>
    <message>
        <source>Not added</source>
        <extracomment>Heads why an item did not go on the bill: &quot;Not added: …&quot;.</extracomment>
        <translation>नहीं जुड़ा</translation>
    </message>
    <message>
        <source>Not done</source>
        <extracomment>Heads why an action did not happen: &quot;Not done: …&quot;.</extracomment>
        <translation>नहीं हुआ</translation>
    </message>
    <message>
        <source>Not saved</source>
        <extracomment>Heads why a bill was not stored: &quot;Not saved: …&quot;.</extracomment>
        <translation>सेव नहीं हुआ</translation>
    </message>
    <message>
        <source>The items could not be read</source>
        <translation>सामान की सूची पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Item not saved</source>
        <extracomment>Heads why an item was not stored: &quot;Item not saved: …&quot;.</extracomment>
        <translation>सामान सेव नहीं हुआ</translation>
    </message>
    <message>
        <source>The day&apos;s takings could not be read</source>
        <translation>उस दिन की बिक्री पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Settings not saved</source>
        <extracomment>Heads why the settings were not stored: &quot;Settings not saved: …&quot;.</extracomment>
        <translation>सेटिंग सेव नहीं हुई</translation>
    </message>
    <message>
        <source>Not copied</source>
        <extracomment>Heads why the bills were not copied to a folder: &quot;Not copied: …&quot;.</extracomment>
        <translation>कॉपी नहीं बनी</translation>
    </message>
    <message>
        <source>Not shown</source>
        <extracomment>Heads why a screen could not be shown: &quot;Not shown: …&quot;.</extracomment>
        <translation>नहीं दिखा</translation>
    </message>
    <message>
        <source>No copy of the bills was made today</source>
        <translation>आज बिलों की कॉपी नहीं बनी</translation>
    </message>
    <message>
        <source>Not gone on from the copy</source>
        <translation>कॉपी से काम शुरू नहीं हुआ</translation>
    </message>
    <message>
        <source>Not read back</source>
        <extracomment>Heads why the bills of a damaged file were not recovered: &quot;Not read back: …&quot;.</extracomment>
        <translation>बिल वापस नहीं लाए जा सके</translation>
    </message>
    <message>
        <source>The settings could not be read</source>
        <translation>सेटिंग पढ़ी नहीं जा सकी</translation>
    </message>
    <message>
        <source>The bills could not be read</source>
        <translation>बिल पढ़े नहीं जा सके</translation>
    </message>
    <message>
        <source>current screen</source>
        <extracomment>Said of the tab of the screen on show.</extracomment>
        <translation>खुली स्क्रीन</translation>
    </message>
    <message>
        <source>Success</source>
        <extracomment>The title of the message box that confirms a save.</extracomment>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>Tillvane cannot open the shop&apos;s file.</source>
        <translation>Tillvane दुकान की फ़ाइल नहीं खोल सकता।</translation>
    </message>
    <message>
        <source>Check that the data folder is a folder, that the file in it is the shop&apos;s, and that both are yours to write; then start Tillvane again.</source>
        <translation>देखें कि डेटा फ़ोल्डर सच में फ़ोल्डर है, उसमें रखी फ़ाइल दुकान की है, और दोनों में आप लिख सकते हैं; फिर Tillvane दोबारा खोलें।</translation>
    </message>
    <message>
        <source>Another program is using the shop&apos;s file.</source>
        <translation>कोई दूसरा प्रोग्राम दुकान की फ़ाइल इस्तेमाल कर रहा है।</translation>
    </message>
    <message>
        <source>Close the other program, and start Tillvane again.</source>
        <translation>दूसरा प्रोग्राम बंद करें, और Tillvane दोबारा खोलें।</translation>
    </message>
    <message>
        <source>the shop&apos;s file is damaged, and nothing more can be saved in it safely.</source>
        <translation>दुकान की फ़ाइल ख़राब हो गई है, और इसमें अब कुछ भी सुरक्षित सेव नहीं हो सकता।</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged, and Tillvane cannot open it.</source>
        <translation>दुकान की फ़ाइल ख़राब हो गई है, और Tillvane उसे नहीं खोल सकता।</translation>
    </message>
    <message>
        <source>The file is left as it is.</source>
        <translation>फ़ाइल जैसी थी वैसी ही छोड़ दी गई है।</translation>
    </message>
    <message>
        <source>The disk is full, and Tillvane cannot open the shop&apos;s file.</source>
        <translation>डिस्क भर गई है, और Tillvane दुकान की फ़ाइल नहीं खोल सकता।</translation>
    </message>
    <message>
        <source>Free some space on the disk, and start Tillvane again.</source>
        <translation>डिस्क पर कुछ जगह ख़ाली करें, और Tillvane दोबारा खोलें।</translation>
    </message>
    <message>
        <source>the shop&apos;s file cannot be written (it or its folder is read-only).</source>
        <translation>दुकान की फ़ाइल में लिखा नहीं जा सकता (फ़ाइल या उसका फ़ोल्डर केवल पढ़ने के लिए है)।</translation>
    </message>
    <message>
        <source>Tillvane may not write to the shop&apos;s file.</source>
        <translation>Tillvane को दुकान की फ़ाइल में लिखने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>The file or its folder is read-only, or belongs to another user. Make it yours to write, and start Tillvane again.</source>
        <translation>फ़ाइल या उसका फ़ोल्डर केवल पढ़ने के लिए है, या किसी दूसरे यूज़र का है। उसमें लिखने की अनुमति लें, और Tillvane दोबारा खोलें।</translation>
    </message>
    <message>
        <source>the shop&apos;s file could not be opened (it may have been moved, or its folder removed).</source>
        <translation>दुकान की फ़ाइल नहीं खुल सकी (शायद उसे कहीं और ले जाया गया है, या उसका फ़ोल्डर हटा दिया गया है)।</translation>
    </message>
    <message>
        <source>The disk failed while Tillvane read the shop&apos;s file.</source>
        <translation>Tillvane जब दुकान की फ़ाइल पढ़ रहा था, तब डिस्क में गड़बड़ी हुई।</translation>
    </message>
    <message>
        <source>The disk may be failing. Copy the data folder to another disk before anything else, and start Tillvane again.</source>
        <translation>हो सकता है डिस्क ख़राब हो रही हो। सबसे पहले डेटा फ़ोल्डर की कॉपी किसी दूसरी डिस्क पर रख लें, और Tillvane दोबारा खोलें।</translation>
    </message>
    <message>
        <source>it failed in a way Tillvane has no words for; the details are written to standard error.</source>
        <translation>ऐसी गड़बड़ हुई जिसे Tillvane शब्दों में नहीं बता सकता; पूरा ब्योरा standard error में लिखा गया है।</translation>
    </message>
    <message>
        <source>No copy of the bills was made today: the lock %1 could not be taken within 5 seconds (another Tillvane may be copying, or the folder of copies cannot be written).</source>
        <translation>आज बिलों की कॉपी नहीं बनी: लॉक %1 पाँच सेकंड में नहीं मिल सका (शायद कोई दूसरा Tillvane कॉपी बना रहा है, या कॉपियों के फ़ोल्डर में लिखा नहीं जा सकता)।</translation>
    </message>
    <message>
        <source>The newest good copy is from %1: %2</source>
        <translation>सबसे नई सही कॉपी %1 की है: %2</translation>
    </message>
    <message>
        <source>The newest good copy is from %1: %2

Tillvane can go on from that copy. The damaged file is kept beside it under a dated name, and every later bill it still holds is read back.</source>
        <translation>सबसे नई सही कॉपी %1 की है: %2

Tillvane उस कॉपी से काम चला सकता है। ख़राब फ़ाइल उसी फ़ोल्डर में तारीख़ वाले नाम से रखी जाती है, और उसमें बचे सारे बाद के बिल वापस ले आए जाते हैं।</translation>
    </message>
    <message>
        <source>the shop&apos;s file was busy for 5 seconds (another program is using it). Try again.</source>
        <translation>दुकान की फ़ाइल 5 सेकंड तक व्यस्त रही (कोई दूसरा प्रोग्राम उसे इस्तेमाल कर रहा है)। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>the shop&apos;s file was busy for 5 seconds (another program is using it). Nothing was stored; try again.</source>
        <translation>दुकान की फ़ाइल 5 सेकंड तक व्यस्त रही (कोई दूसरा प्रोग्राम उसे इस्तेमाल कर रहा है)। कुछ भी सेव नहीं हुआ; फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>the disk is full. Free some space on the disk and try again.</source>
        <translation>डिस्क भर गई है। डिस्क पर कुछ जगह ख़ाली करें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>the disk is full. Nothing was stored; free some space on the disk and try again.</source>
        <translation>डिस्क भर गई है। कुछ भी सेव नहीं हुआ; डिस्क पर कुछ जगह ख़ाली करें और फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>the shop&apos;s file cannot be written (it or its folder is read-only). Nothing was stored.</source>
        <translation>दुकान की फ़ाइल में लिखा नहीं जा सकता (फ़ाइल या उसका फ़ोल्डर केवल पढ़ने के लिए है)। कुछ भी सेव नहीं हुआ।</translation>
    </message>
    <message>
        <source>the shop&apos;s file could not be opened (it may have been moved, or its folder removed). Nothing was stored.</source>
        <translation>दुकान की फ़ाइल नहीं खुल सकी (शायद उसे कहीं और ले जाया गया है, या उसका फ़ोल्डर हटा दिया गया है)। कुछ भी सेव नहीं हुआ।</translation>
    </message>
    <message>
        <source>the disk failed while reading or writing the shop&apos;s file. Try again.</source>
        <translation>दुकान की फ़ाइल पढ़ते या लिखते समय डिस्क में गड़बड़ी हुई। फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>the disk failed while reading or writing the shop&apos;s file. Nothing was stored; try again.</source>
        <translation>दुकान की फ़ाइल पढ़ते या लिखते समय डिस्क में गड़बड़ी हुई। कुछ भी सेव नहीं हुआ; फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>What did not happen, then why: &quot;Not saved: the disk is full.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged, and nothing more can be saved in it safely.</source>
        <translation>दुकान की फ़ाइल ख़राब हो गई है, और इसमें अब कुछ भी सुरक्षित सेव नहीं हो सकता।</translation>
    </message>
    <message>
        <source>current screen, %1</source>
        <extracomment>Said of the tab of the screen on show: %1 what else describes the tab.</extracomment>
        <translation>खुली स्क्रीन, %1</translation>
    </message>
</context>
<context>
    <name>Window</name>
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
        <source>Today&apos;s copy is made, but the folder of copies %1 cannot be listed: Tillvane can neither remove old copies nor find one to go on from. Let its owner read the folder.</source>
        <translation>आज की कॉपी बन गई, पर कॉपियों के फ़ोल्डर %1 की सूची नहीं पढ़ी जा सकती: Tillvane न पुरानी कॉपियाँ हटा सकता है, न काम चलाने के लिए कोई कॉपी ढूँढ सकता है। फ़ोल्डर के मालिक से उसे पढ़ने की अनुमति दिलवाएँ।</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged.</source>
        <translation>दुकान की फ़ाइल ख़राब हो गई है।</translation>
    </message>
    <message>
        <source>Nothing more can be saved in it safely, and there is no good copy of it yet. Copy the data folder to another disk before anything else.</source>
        <translation>इसमें अब कुछ भी सुरक्षित सेव नहीं हो सकता, और इसकी कोई सही कॉपी अभी नहीं है। सबसे पहले डेटा फ़ोल्डर की कॉपी किसी दूसरी डिस्क पर रख लें।</translation>
    </message>
    <message>
        <source>Go on from the copy</source>
        <translation>कॉपी से काम चलाएँ</translation>
    </message>
    <message>
        <source>Not now</source>
        <extracomment>Declines going on from the copy for now.</extracomment>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>The shop now runs on the copy of %1.</source>
        <translation>दुकान अब %1 की कॉपी पर चल रही है।</translation>
    </message>
    <message>
        <source>Copied the bills to %1 (%2).</source>
        <translation>बिलों की कॉपी %1 में बन गई (%2)।</translation>
    </message>
    <message>
        <source>1 bill, of %1, with the items and the settings.</source>
        <translation>1 बिल, %1 का, सामान और सेटिंग के साथ।</translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s), up to %1, with the items and the settings.</source>
        <translation>
            <numerusform>%1 तक का %n बिल, सामान और सेटिंग के साथ।</numerusform>
            <numerusform>%1 तक के %n बिल, सामान और सेटिंग के साथ।</numerusform>
        </translation>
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
        <extracomment>After copying the bills to a folder: %1 the copy&apos;s path, %2 its size.</extracomment>
        <translation>कॉपी %1 में रखी गई है (%2)।</translation>
    </message>
    <message>
        <source>Billing</source>
        <extracomment>A tab of the window: the screen where bills are rung up.</extracomment>
        <translation>बिलिंग</translation>
    </message>
    <message>
        <source>Items</source>
        <extracomment>A tab of the window: the catalogue of items and prices.</extracomment>
        <translation>सामान</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>A tab of the window: the past bills and the day&apos;s takings.</extracomment>
        <translation>पुराने बिल</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>A tab of the window: the business&apos;s name, phone, GST number and currency.</extracomment>
        <translation>सेटिंग</translation>
    </message>
    <message>
        <source>Screens</source>
        <extracomment>The row of tabs, one a screen, as a screen reader names it.</extracomment>
        <translation>स्क्रीन</translation>
    </message>
    <message>
        <source>The shop now runs on the copy of %1. The damaged file is kept, unchanged, as %2.</source>
        <translation>दुकान अब %1 की कॉपी पर चल रही है। ख़राब फ़ाइल बिना बदले %2 के रूप में रखी गई है।</translation>
    </message>
    <message>
        <source>The damaged file is kept, unchanged, as %1.</source>
        <translation>ख़राब फ़ाइल बिना बदले %1 के रूप में रखी गई है।</translation>
    </message>
    <message>
        <source>Reading back the bills from the damaged file…</source>
        <translation>ख़राब फ़ाइल से बिल वापस लाए जा रहे हैं…</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops recovering the bills of a damaged file.</extracomment>
        <translation>रोकें</translation>
    </message>
    <message>
        <source>Reading back the bills from the damaged file… %1 read so far.</source>
        <translation>ख़राब फ़ाइल से बिल वापस लाए जा रहे हैं… अब तक %1 पढ़े गए।</translation>
    </message>
    <message>
        <source>The read-back from the damaged file was stopped.</source>
        <translation>ख़राब फ़ाइल से बिल वापस लाना रोक दिया गया।</translation>
    </message>
    <message>
        <source>The bills could not be read back from the damaged file.</source>
        <translation>ख़राब फ़ाइल से बिल वापस नहीं लाए जा सके।</translation>
    </message>
    <message>
        <source>Tillvane has read back the bills of a damaged file.</source>
        <translation>Tillvane ने एक ख़राब फ़ाइल के बिल वापस ला दिए हैं।</translation>
    </message>
    <message>
        <source>Tillvane has gone on from the copy of %1.</source>
        <translation>Tillvane %1 की कॉपी से काम चला रहा है।</translation>
    </message>
    <message>
        <source>Its bills had been read back already, and nothing was read twice.</source>
        <translation>इसके बिल पहले ही वापस लाए जा चुके थे, और कुछ भी दोबारा नहीं लाया गया।</translation>
    </message>
    <message numerus="yes">
        <source>The damaged file was cut short: its last %n page(s) are missing, and what they held is lost.</source>
        <translation>
            <numerusform>ख़राब फ़ाइल अधूरी है: उसका आख़िरी %n हिस्सा नहीं है, और उसमें जो था वह खो गया है।</numerusform>
            <numerusform>ख़राब फ़ाइल अधूरी है: उसके आख़िरी %n हिस्से नहीं हैं, और उनमें जो था वह खो गया है।</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing could be read from the damaged file: what it held beyond the copy is not in the shop&apos;s file.</source>
        <translation>ख़राब फ़ाइल से कुछ भी नहीं पढ़ा जा सका: कॉपी के बाद का जो कुछ उसमें था, वह दुकान की फ़ाइल में नहीं है।</translation>
    </message>
    <message numerus="yes">
        <source>%n later bill(s) read back, with %1.</source>
        <extracomment>%1 is &quot;%n line(s)&quot;, the bill lines read back with the bills.</extracomment>
        <translation>
            <numerusform>बाद का %n बिल वापस लाया गया, साथ में %1।</numerusform>
            <numerusform>बाद के %n बिल वापस लाए गए, साथ में %1।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>The bill lines read back with the later bills, as in &quot;…, with 12 lines.&quot;</extracomment>
        <translation>
            <numerusform>%n सामान</numerusform>
            <numerusform>%n सामान</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them with a new number, as bills sold since hold theirs.</source>
        <translation>
            <numerusform>उनमें से %n को नया नंबर मिला है, क्योंकि बाद में बने एक बिल के पास उसका नंबर है।</numerusform>
            <numerusform>उनमें से %n को नए नंबर मिले हैं, क्योंकि बाद में बने बिलों के पास उनके नंबर हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s) the shop&apos;s file already held were passed over.</source>
        <translation>
            <numerusform>दुकान की फ़ाइल में पहले से मौजूद %n बिल छोड़ दिया गया।</numerusform>
            <numerusform>दुकान की फ़ाइल में पहले से मौजूद %n बिल छोड़ दिए गए।</numerusform>
        </translation>
    </message>
    <message>
        <source>Items: %1 added, %2 changed, %3 removed since the copy.</source>
        <translation>सामान: कॉपी के बाद %1 जुड़े, %2 बदले, %3 हटे।</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed in the shop since the copy stood in place stay as changed.</source>
        <translation>
            <numerusform>कॉपी लगने के बाद दुकान में बदला गया %n सामान वैसा ही बदला हुआ रहेगा।</numerusform>
            <numerusform>कॉपी लगने के बाद दुकान में बदले गए %n सामान वैसे ही बदले हुए रहेंगे।</numerusform>
        </translation>
    </message>
    <message>
        <source>The settings were changed in the shop since the copy stood in place, and stay as changed.</source>
        <translation>कॉपी लगने के बाद दुकान में सेटिंग बदली गई थी, और वह बदली हुई ही रहेगी।</translation>
    </message>
    <message>
        <source>The settings were read back.</source>
        <translation>सेटिंग भी वापस लाई गई।</translation>
    </message>
    <message>
        <source>The settings could not be read back; those of the copy stand.</source>
        <translation>सेटिंग वापस नहीं लाई जा सकी; कॉपी वाली सेटिंग लागू है।</translation>
    </message>
    <message>
        <source>Every row could be read.</source>
        <translation>हर पंक्ति पढ़ ली गई।</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from damaged pages held no bill or line as Tillvane writes them, and were left out.</source>
        <translation>
            <numerusform>फ़ाइल के ख़राब हिस्सों से पढ़ी गई %n पंक्ति में ऐसा कोई बिल या सामान नहीं था जैसा Tillvane लिखता है, इसलिए उसे छोड़ दिया गया।</numerusform>
            <numerusform>फ़ाइल के ख़राब हिस्सों से पढ़ी गई %n पंक्तियों में ऐसा कोई बिल या सामान नहीं था जैसा Tillvane लिखता है, इसलिए उन्हें छोड़ दिया गया।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill line(s), for %1 in all, were read whose bill was lost; they are kept in %2.</source>
        <translation>
            <numerusform>%n बिल का सामान, कुल %1 का, पढ़ा गया जिसका बिल खो गया था; वह %2 में रखा गया है।</numerusform>
            <numerusform>बिलों के %n सामान, कुल %1 के, पढ़े गए जिनका बिल खो गया था; वे %2 में रखे गए हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>The damaged file&apos;s first page could not be read, and the copy&apos;s was read in its place.</source>
        <translation>ख़राब फ़ाइल का शुरू का हिस्सा पढ़ा नहीं जा सका, इसलिए उसकी जगह कॉपी का शुरू का हिस्सा पढ़ा गया।</translation>
    </message>
    <message>
        <source>A damaged file beside the shop&apos;s file holds bills the shop&apos;s file does not.</source>
        <translation>दुकान की फ़ाइल के पास रखी एक ख़राब फ़ाइल में ऐसे बिल हैं जो दुकान की फ़ाइल में नहीं हैं।</translation>
    </message>
    <message>
        <source>Tillvane stopped before it had read back the bills from the damaged file.</source>
        <translation>ख़राब फ़ाइल से बिल वापस लाने से पहले ही Tillvane बंद हो गया था।</translation>
    </message>
    <message>
        <source>The shop runs on the copy of %1. The damaged file is kept, unchanged, as %2; the bills it holds beyond the copy are not yet in the shop&apos;s file.</source>
        <translation>दुकान %1 की कॉपी पर चल रही है। ख़राब फ़ाइल बिना बदले %2 के रूप में रखी गई है; कॉपी के बाद के जो बिल उसमें हैं, वे अभी दुकान की फ़ाइल में नहीं हैं।</translation>
    </message>
    <message>
        <source>The file is %1. Tillvane reads back every bill in it that the shop&apos;s file lacks; the items and the settings stay as they are now.</source>
        <translation>फ़ाइल %1 है। उसमें जो बिल दुकान की फ़ाइल में नहीं हैं, Tillvane वे सब वापस लाता है; सामान और सेटिंग अभी जैसे हैं वैसे ही रहेंगे।</translation>
    </message>
    <message>
        <source>Tillvane can read them back now.</source>
        <translation>Tillvane उन्हें अभी वापस ला सकता है।</translation>
    </message>
    <message>
        <source>Leave them out only when you are done with that file: it stays where it is, and Tillvane asks no more.</source>
        <translation>उन्हें तभी छोड़ें जब उस फ़ाइल से आपका काम पूरा हो गया हो: फ़ाइल जहाँ है वहीं रहेगी, और Tillvane फिर नहीं पूछेगा।</translation>
    </message>
    <message>
        <source>The bills the damaged file holds beyond the copy are not yet in the shop&apos;s file; Tillvane reads them back when it starts next.</source>
        <translation>कॉपी के बाद के जो बिल ख़राब फ़ाइल में हैं, वे अभी दुकान की फ़ाइल में नहीं हैं; अगली बार खुलने पर Tillvane उन्हें वापस लाएगा।</translation>
    </message>
    <message>
        <source>Tillvane could not note that the damaged file is left.</source>
        <translation>Tillvane यह दर्ज नहीं कर सका कि ख़राब फ़ाइल छोड़ दी गई है।</translation>
    </message>
    <message>
        <source>It asks again at the next start.</source>
        <translation>अगली बार खुलने पर यह फिर पूछेगा।</translation>
    </message>
    <message>
        <source>There is no good copy to go on from.</source>
        <translation>काम चलाने के लिए कोई सही कॉपी नहीं है।</translation>
    </message>
    <message>
        <source>The shop&apos;s file is damaged: what is saved in it may be lost. Copy the data folder %1 to another disk before anything else, and have the file looked at.</source>
        <translation>दुकान की फ़ाइल ख़राब है: उसमें जो सेव होगा वह खो सकता है। सबसे पहले डेटा फ़ोल्डर %1 की कॉपी किसी दूसरी डिस्क पर रख लें, और फ़ाइल किसी जानकार को दिखाएँ।</translation>
    </message>
    <message>
        <source>Tillvane cannot make its data folder.</source>
        <translation>Tillvane अपना डेटा फ़ोल्डर नहीं बना सकता।</translation>
    </message>
    <message>
        <source>Read them back</source>
        <extracomment>Recovers into the shop&apos;s file the bills a damaged file holds.</extracomment>
        <translation>बिल वापस लाएँ</translation>
    </message>
    <message>
        <source>Later</source>
        <extracomment>Asks again at the next start.</extracomment>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <extracomment>Leaves the damaged file&apos;s bills out of the shop&apos;s file for good.</extracomment>
        <translation>छोड़ दें</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Closes Tillvane rather than going on from the copy.</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Tillvane could not go on from the copy.</source>
        <translation>Tillvane कॉपी से आगे नहीं चल सका।</translation>
    </message>
    <message>
        <source>There is no good copy of it yet.</source>
        <translation>इसकी कोई सही कॉपी अभी नहीं है।</translation>
    </message>
    <message>
        <source>File: %1</source>
        <extracomment>Heads the damaged-file dialog: %1 the path of the shop&apos;s file.</extracomment>
        <translation>फ़ाइल: %1</translation>
    </message>
    <message>
        <source>Nothing more can be saved in it safely.</source>
        <translation>इसमें अब कुछ भी सुरक्षित सेव नहीं हो सकता।</translation>
    </message>
    <message>
        <source>The bill on screen stays.</source>
        <translation>स्क्रीन पर जो बिल है, वह बना रहेगा।</translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) could not be read, and more whose number cannot be told.</source>
        <translation>
            <numerusform>%n पंक्ति पढ़ी नहीं जा सकी, और कुछ और भी, जिनकी गिनती नहीं बताई जा सकती।</numerusform>
            <numerusform>%n पंक्तियाँ पढ़ी नहीं जा सकीं, और कुछ और भी, जिनकी गिनती नहीं बताई जा सकती।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) could not be read.</source>
        <translation>
            <numerusform>%n पंक्ति पढ़ी नहीं जा सकी।</numerusform>
            <numerusform>%n पंक्तियाँ पढ़ी नहीं जा सकीं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Some rows could not be read.</source>
        <translation>कुछ पंक्तियाँ पढ़ी नहीं जा सकीं।</translation>
    </message>
    <message>
        <source>File: %1

%2</source>
        <extracomment>The start-up dialog&apos;s details: the shop&apos;s file, and what the shopkeeper can do.</extracomment>
        <translation>फ़ाइल: %1

%2</translation>
    </message>
    <message>
        <source>Folder: %1

Something else may stand at that path (a file named .tillvane in the home folder), or the home folder may not be writable or the disk full. Move it aside or make room, and start Tillvane again.</source>
        <translation>फ़ोल्डर: %1

उस जगह शायद कुछ और रखा है (होम फ़ोल्डर में .tillvane नाम की फ़ाइल), या होम फ़ोल्डर में लिखा नहीं जा सकता, या डिस्क भर गई है। उसे हटाएँ या जगह बनाएँ, और Tillvane दोबारा खोलें।</translation>
    </message>
    <message>
        <source>The file is left as it is. There is no good copy of it to go on from.</source>
        <translation>फ़ाइल जैसी थी वैसी ही छोड़ दी गई है। काम चलाने के लिए इसकी कोई सही कॉपी नहीं है।</translation>
    </message>
    <message>
        <source>The damaged file is where it was.</source>
        <translation>ख़राब फ़ाइल जहाँ थी, वहीं है।</translation>
    </message>
</context>
</TS>
