<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk_SK">
<context>
    <name>Calculation</name>
    <message>
        <source>Nesprávna hodnota vstupného napätia
<byte value="xd"/>                  Zadajte znovu !</source>
        <translation>Invalid input voltage
Please enter it again!</translation>
    </message>
    <message>
        <source>Nesprávna hodnota výstupného napätia
<byte value="xd"/>                   Zadajte znovu !</source>
        <translation>Invalid output voltage
Please enter it again!</translation>
    </message>
    <message>
        <source>Pri odporovom deliči musí byť 
<byte value="xd"/>vstupné napätie väčšie ako výstupné !</source>
        <translation>In a resistive divider, the input voltage
must be greater than the output voltage!</translation>
    </message>
    <message>
        <source>Pri spätnoväzbovom deliči musí byť 
<byte value="xd"/>referenčné napätie menšie ako výstupné !</source>
        <translation>In a feedback divider, the reference voltage
must be less than the output voltage!</translation>
    </message>
    <message>
        <source>Pre zadané napätia sa nedá nájsť
<byte value="xd"/>vhodný pomer odporov !</source>
        <translation>No suitable resistor ratio can be found
for the voltages entered!</translation>
    </message>
    <message>
        <source>  R1</source>
        <translation>  R1</translation>
    </message>
    <message>
        <source>  R2</source>
        <translation>  R2</translation>
    </message>
    <message>
        <source>  Uout</source>
        <translation>  Uout</translation>
    </message>
    <message>
        <source> Chyba %</source>
        <translation> Error %</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>Vantimo potrebuje grafický displej; príkazový riadok popíše Vantimo --help.</source>
        <translation>Vantimo needs a graphical display; Vantimo --help describes the command line.</translation>
    </message>
    <message>
        <source>Vantimo: grafický displej sa nedá otvoriť; príkazový riadok popíše Vantimo --help.</source>
        <translation>Vantimo: the graphical display cannot be opened; Vantimo --help describes the command line.</translation>
    </message>
</context>
</TS>
