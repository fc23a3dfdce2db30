<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BillingApp</name>
    <message numerus="yes">
        <source>%n bill(s), up to %1, with the items and the settings.</source>
        <translation>
            <numerusform>%n bill, up to %1, with the items and the settings.</numerusform>
            <numerusform>%n bills, up to %1, with the items and the settings.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ItemSuggestions</name>
    <message numerus="yes">
        <source>, 1 of %n suggestion(s)</source>
        <translation>
            <numerusform>, 1 of %n suggestion</numerusform>
            <numerusform>, 1 of %n suggestions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>%n bill(s)</source>
        <translation>
            <numerusform>%n bill</numerusform>
            <numerusform>%n bills</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n later bill(s) read back, with %1.</source>
        <translation>
            <numerusform>%n later bill was read back, with %1.</numerusform>
            <numerusform>%n later bills were read back, with %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s)</source>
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
        <source>%n row(s) could not be read</source>
        <translation>
            <numerusform>%n row could not be read</numerusform>
            <numerusform>%n rows could not be read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n line(s) read whose bill was not</source>
        <translation>
            <numerusform>; %n line was read whose bill was not</numerusform>
            <numerusform>; %n lines were read whose bill was not</numerusform>
        </translation>
    </message>
</context>
</TS>
