<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>Widgets</name>
    <message>
        <source>Clear</source>
        <translation>बिल हटाएँ</translation>
    </message>
</context>
</TS>
