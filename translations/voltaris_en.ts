<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SceneDescription</name>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>the charges not listed</comment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n charge(s): %1</source>
        <translation>
            <numerusform>%n charge: %1</numerusform>
            <numerusform>%n charges: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n probe(s)</source>
        <comment>placed by hand</comment>
        <translation>
            <numerusform>%n probe</numerusform>
            <numerusform>%n probes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n null point(s) marked at %1</source>
        <translation>
            <numerusform>%n null point marked at %1</numerusform>
            <numerusform>%n null points marked at %1</numerusform>
        </translation>
    </message>
</context>
</TS>
