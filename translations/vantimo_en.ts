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
<context>
    <name>vantimo::Boxes</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vantimo::SheetModel</name>
    <message>
        <source>Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)</source>
        <translation>Resistors ±%1 %: Uout %2 … %3 V (%4 … %5 %)</translation>
    </message>
</context>
<context>
    <name>vantimo::StringGrid</name>
    <message>
        <source>Kopírovať riadok</source>
        <translation>Copy row</translation>
    </message>
    <message>
        <source>Kopírovať tabuľku</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Rad %1</source>
        <translation>Series %1</translation>
    </message>
</context>
<context>
    <name>vantimo::TForm1</name>
    <message>
        <source>   Vstupné napätie :</source>
        <translation>         Input voltage:</translation>
    </message>
    <message>
        <source>Referenčné napätie :</source>
        <translation>Reference voltage:</translation>
    </message>
    <message>
        <source>Výstupné napätie :</source>
        <translation>    Output voltage:</translation>
    </message>
    <message>
        <source>Spočítať</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Odporový delič</source>
        <translation>Resistive divider</translation>
    </message>
    <message>
        <source>Spätnoväzbový delič</source>
        <translation>Feedback divider</translation>
    </message>
    <message>
        <source>O programe</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>  Nahor</source>
        <translation>  Up     </translation>
    </message>
    <message>
        <source>   Nadol</source>
        <translation>  Down</translation>
    </message>
    <message>
        <source>Optimalizácia odporového deliča v rade %1</source>
        <translation>Resistor divider optimization, %1 series</translation>
    </message>
</context>
<context>
    <name>vantimo::TForm2</name>
    <message>
        <source>O programe...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Tento program môžete voľne a bezplatne používať. Metóda výpočtu a všetky vzorce sú prevzaté z článku v odbornom časopise o elektronike.</source>
        <translation>You may use this program freely and free of charge. The calculation method and all formulas are taken from an article in a specialist electronics journal.</translation>
    </message>
    <message>
        <source>Autor: Vantimo</source>
        <translation>Author: Vantimo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
