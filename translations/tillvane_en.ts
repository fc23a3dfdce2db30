<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Billing</name>
    <message numerus="yes">
        <source>%1, 1 of %n suggestion(s)</source>
        <extracomment>Heard as the list of names opens: the best name, with its price, first of %n.</extracomment>
        <translation>
            <numerusform>%1, 1 of %n suggestion</numerusform>
            <numerusform>%1, 1 of %n suggestions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Screens</name>
    <message numerus="yes">
        <source>%n bill(s)</source>
        <extracomment>A number of bills, inside a day&apos;s takings.</extracomment>
        <translation>
            <numerusform>%n bill</numerusform>
            <numerusform>%n bills</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message numerus="yes">
        <source>%n bill(s), up to %1, with the items and the settings.</source>
        <translation>
            <numerusform>%n bill, up to %1, with the items and the settings.</numerusform>
            <numerusform>%n bills, up to %1, with the items and the settings.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The damaged file was cut short: its last %n page(s) are missing, and what they held is lost.</source>
        <translation>
            <numerusform>The damaged file was cut short: its last %n page is missing, and what it held is lost.</numerusform>
            <numerusform>The damaged file was cut short: its last %n pages are missing, and what they held is lost.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later bill(s) read back, with %1.</source>
        <extracomment>%1 is &quot;%n line(s)&quot;, the bill lines read back with the bills.</extracomment>
        <translation>
            <numerusform>%n later bill was read back, with %1.</numerusform>
            <numerusform>%n later bills were read back, with %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
        <extracomment>The bill lines read back with the later bills, as in &quot;…, with 12 lines.&quot;</extracomment>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them with a new number, as bills sold since hold theirs.</source>
        <translation>
            <numerusform>%n of them has a new number, as a bill sold since holds its own.</numerusform>
            <numerusform>%n of them have new numbers, as bills sold since hold theirs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill(s) the shop&apos;s file already held were passed over.</source>
        <translation>
            <numerusform>%n bill the shop&apos;s file already held was passed over.</numerusform>
            <numerusform>%n bills the shop&apos;s file already held were passed over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) changed in the shop since the copy stood in place stay as changed.</source>
        <translation>
            <numerusform>%n item changed in the shop since the copy stood in place stays as changed.</numerusform>
            <numerusform>%n items changed in the shop since the copy stood in place stay as changed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) read from damaged pages held no bill or line as Tillvane writes them, and were left out.</source>
        <translation>
            <numerusform>%n row read from damaged pages held no bill or line as Tillvane writes them, and was left out.</numerusform>
            <numerusform>%n rows read from damaged pages held no bill or line as Tillvane writes them, and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bill line(s), for %1 in all, were read whose bill was lost; they are kept in %2.</source>
        <translation>
            <numerusform>%n bill line, for %1 in all, was read whose bill was lost; it is kept in %2.</numerusform>
            <numerusform>%n bill lines, for %1 in all, were read whose bill was lost; they are kept in %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) could not be read, and more whose number cannot be told.</source>
        <translation>
            <numerusform>%n row could not be read, and more whose number cannot be told.</numerusform>
            <numerusform>%n rows could not be read, and more whose number cannot be told.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n row(s) could not be read.</source>
        <translation>
            <numerusform>%n row could not be read.</numerusform>
            <numerusform>%n rows could not be read.</numerusform>
        </translation>
    </message>
</context>
</TS>
