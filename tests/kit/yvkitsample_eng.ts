<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TstKitLoading</name>
    <message>
        <source>Lender</source>
        <translation>Lender, translated</translation>
    </message>
</context>
</TS>
