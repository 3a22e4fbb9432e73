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
    <message>
        <source>Dekáda R2 musí byť 1, 10, 100, 1k, 10k, 100k alebo 1M Ω !</source>
        <translation>R2&apos;s decade must be 1, 10, 100, 1k, 10k, 100k or 1M Ω!</translation>
    </message>
    <message>
        <source>Nesprávna hodnota prúdu !</source>
        <translation>Invalid current!</translation>
    </message>
    <message>
        <source>Hodnota prúdu je príliš veľká !</source>
        <translation>The current is too large!</translation>
    </message>
    <message>
        <source>Prúd sa dá zadať len spolu s dekádou R2 !</source>
        <translation>A current can be given only together with R2&apos;s decade!</translation>
    </message>
    <message>
        <source>Nesprávna hodnota tolerancie !</source>
        <translation>Invalid tolerance!</translation>
    </message>
    <message>
        <source>Tolerancia musí byť aspoň 0 % a menej ako 100 % !</source>
        <translation>The tolerance must be at least 0 % and less than 100 %!</translation>
    </message>
</context>
<context>
    <name>CircuitText</name>
    <message>
        <source>Prúd deličom: %1</source>
        <translation>Divider current: %1</translation>
    </message>
    <message>
        <source>Prúd záťaže: %1</source>
        <translation>Load current: %1</translation>
    </message>
    <message>
        <source>Prúd vývodu regulátora: %1</source>
        <translation>Regulator pin current: %1</translation>
    </message>
    <message>
        <source>Odpory ±%1 %: Uout %2 … %3 V (%4 … %5 %)</source>
        <translation>Resistors ±%1 %: Uout %2 … %3 V (%4 … %5 %)</translation>
    </message>
    <message>
        <source>Odpory ±%1 %, zdroj ±%6 %: Uout %2 … %3 V (%4 … %5 %)</source>
        <translation>Resistors ±%1 %, source ±%6 %: Uout %2 … %3 V (%4 … %5 %)</translation>
    </message>
    <message>
        <source>Odpory ±%1 %, referencia ±%6 %: Uout %2 … %3 V (%4 … %5 %)</source>
        <translation>Resistors ±%1 %, reference ±%6 %: Uout %2 … %3 V (%4 … %5 %)</translation>
    </message>
    <message>
        <source>R2 %1</source>
        <translation>R2 %1</translation>
    </message>
    <message>
        <source>I %1</source>
        <translation>I %1</translation>
    </message>
    <message>
        <source>zdroj ±%1 %</source>
        <translation>source ±%1 %</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>riadok chce OBVOD UIN UOUT a nanajvýš počet stlačení.</source>
        <translation>a line wants CIRCUIT UIN UOUT and at most a number of presses.</translation>
    </message>
    <message>
        <source>obvod je o (odporový) alebo s (spätnoväzbový).</source>
        <translation>the circuit is r (resistive) or f (feedback).</translation>
    </message>
    <message>
        <source>počet stlačení chce celé číslo od -%1 do %1.</source>
        <translation>the number of presses wants a whole number from -%1 to %1.</translation>
    </message>
    <message>
        <source>Vantimo: riadok %1: %2</source>
        <translation>Vantimo: line %1: %2</translation>
    </message>
    <message>
        <source>Vantimo: vstup dávky %1 sa nedá čítať: %2.</source>
        <translation>Vantimo: the batch input %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>(štandardný vstup)</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>Vantimo: okno sa nedá spustiť (%1): %2.</source>
        <translation>Vantimo: the window cannot be started (%1): %2.</translation>
    </message>
    <message>
        <source>--oddelovac nie je platný text UTF-8.</source>
        <translation>--separator is not valid UTF-8 text.</translation>
    </message>
    <message>
        <source>--oddelovac chce jeden znak, ktorý je v Unicode interpunkcia alebo symbol, no nie pomlčka ani znamienko.</source>
        <translation>--separator wants one character that Unicode counts as punctuation or a symbol, but no dash and no sign.</translation>
    </message>
    <message>
        <source>chýba hodnota poslednej voľby.</source>
        <translation>the last option lacks its value.</translation>
    </message>
    <message>
        <source>neznáma voľba %1.</source>
        <translation>unknown option %1.</translation>
    </message>
    <message>
        <source>voľba bez hodnoty alebo s hodnotou navyše.</source>
        <translation>an option without its value, or with a value it does not take.</translation>
    </message>
    <message>
        <source>pri --davka sú obvod, napätia a stlačenia v riadkoch súboru.</source>
        <translation>with --batch the circuit, the voltages and the presses are in the file&apos;s lines.</translation>
    </message>
    <message>
        <source>treba zadať práve dve napätia, UIN a UOUT.</source>
        <translation>exactly two voltages are wanted, UIN and UOUT.</translation>
    </message>
    <message>
        <source>--krok chce celé číslo od -%1 do %1.</source>
        <translation>--steps wants a whole number from -%1 to %1.</translation>
    </message>
    <message>
        <source>--format chce text, csv alebo json.</source>
        <translation>--format wants text, csv or json.</translation>
    </message>
    <message>
        <source>--rada chce E3, E6, E12, E24, E48, E96 alebo E192.</source>
        <translation>--series wants E3, E6, E12, E24, E48, E96 or E192.</translation>
    </message>
    <message>
        <source>%1 (stlačenie %2)</source>
        <translation>%1 (press %2)</translation>
    </message>
    <message>
        <source>%1 (stlačenia %2 až %3)</source>
        <translation>%1 (presses %2 to %3)</translation>
    </message>
    <message>
        <source>Vantimo: výstup sa nedá zapísať: %1.</source>
        <translation>Vantimo: the output cannot be written: %1.</translation>
    </message>
    <message>
        <source>Vantimo: %1 Návod ukáže Vantimo --help.</source>
        <translation>Vantimo: %1 Vantimo --help shows how.</translation>
    </message>
    <message>
        <source>riadok %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>počet stlačení patrí pred nastavenia.</source>
        <translation>the number of presses goes before the settings.</translation>
    </message>
    <message>
        <source>nastavenie je dekada=, prud= alebo tolerancia= (po anglicky decade=, current=, tolerance=).</source>
        <translation>a setting is decade=, current= or tolerance= (in Slovak dekada=, prud=, tolerancia=).</translation>
    </message>
    <message>
        <source>%1 je v riadku dvakrát.</source>
        <translation>%1 is given twice in the line.</translation>
    </message>
    <message>
        <source>%1 chce 1, 10, 100, 1k, 10k, 100k alebo 1M (ohmov).</source>
        <translation>%1 wants 1, 10, 100, 1k, 10k, 100k or 1M (ohms).</translation>
    </message>
    <message>
        <source>%1 chce prúd v ampéroch, napríklad 50u, -10n alebo 0,1m (predpony p, n, u, µ a m).</source>
        <translation>%1 wants a current in amperes, such as 50u, -10n or 0.1m (prefixes p, n, u, µ and m).</translation>
    </message>
    <message>
        <source>%1 chce prúd, ktorý sa zmestí do čísla s jednoduchou presnosťou.</source>
        <translation>%1 wants a current that fits a single-precision number.</translation>
    </message>
    <message>
        <source>%1 chce percentá ako číslo, napríklad 1 alebo 0,5.</source>
        <translation>%1 wants per cent as a number, such as 1 or 0.5.</translation>
    </message>
    <message>
        <source>%1 chce aspoň 0 a menej ako 100 percent.</source>
        <translation>%1 wants at least 0 and less than 100 per cent.</translation>
    </message>
    <message>
        <source>--dekada</source>
        <translation>--decade</translation>
    </message>
    <message>
        <source>--prud</source>
        <translation>--current</translation>
    </message>
    <message>
        <source>--tolerancia</source>
        <translation>--tolerance</translation>
    </message>
    <message>
        <source>dekada=</source>
        <translation>decade=</translation>
    </message>
    <message>
        <source>prud=</source>
        <translation>current=</translation>
    </message>
    <message>
        <source>tolerancia=</source>
        <translation>tolerance=</translation>
    </message>
    <message>
        <source>%1 sa dá zadať len spolu s %2: prúd potrebuje odpory v ohmoch.</source>
        <translation>%1 needs %2 as well: a current needs the resistors in ohms.</translation>
    </message>
    <message>
        <source>R1 (Ω)</source>
        <translation>R1 (Ω)</translation>
    </message>
    <message>
        <source>R2 (Ω)</source>
        <translation>R2 (Ω)</translation>
    </message>
    <message>
        <source>Uout s prúdom</source>
        <translation>Uout with current</translation>
    </message>
    <message>
        <source>Chyba s prúdom %</source>
        <translation>Error with current %</translation>
    </message>
    <message>
        <source>Použitie: Vantimo [VOĽBY] [--] UIN UOUT
          Vantimo [-f F] [-o C] [-r RAD] --davka SÚBOR
          Vantimo          (bez argumentov otvorí okno)

Vypočíta tú istú tabuľku dvojíc odporov, ktorú okno ukáže po stlačení
„Spočítať“, a vypíše ju na štandardný výstup, bez okna a bez displeja: z radu
E24 24 dvojíc, z iného radu (--rada) toľko dvojíc, koľko hodnôt má rad v dekáde.

Argumenty:
  UIN    vstupné napätie, pri spätnoväzbovom deliči referenčné napätie
  UOUT   výstupné napätie
         Obe sa čítajú ako v poli okna: desatinná čiarka alebo bodka, 1e3 je 1000.

Voľby (dlhé mená aj po anglicky):
  -s, --spatnovazbovy, --feedback
                        spätnoväzbový delič (bez tejto voľby odporový)
  -k, --krok N, --steps N
                        potom N stlačení „Nadol“; záporné N je |N| stlačení
                        „Nahor“ (N od -10000 do 10000, predvolené 0)
  -f, --format F        text (predvolený: zarovnané stĺpce), csv alebo json
  -o, --oddelovac C, --separator C
                        desatinný oddeľovač výstupu: jeden znak, ktorý je
                        v Unicode interpunkcia (P) alebo symbol (S), no nie
                        pomlčka (Pd) ani znamienko plus, mínus či plus-mínus
                        v nijakom tvare (+ − ± ∓ ＋ ﹢ ⁺ ₊ ⁻ ₋ ˖ ˗ ⁒ ➕ ➖ ﬩);
                        teda nie písmeno, diakritické znamienko, číslica,
                        medzera ani riadiaci, formátovací, súkromný alebo
                        nepridelený znak či nie-znak (C); bez voľby podľa
                        miestnych nastavení, ako v okne
  -r, --rada RAD, --series RAD
                        rad odporov: E3, E6, E12, E24 (predvolený), E48, E96
                        alebo E192 (aj malým písmenom, e96); pri --davka platí
                        pre každý riadok
  --dekada OHMY, --decade OHMY
                        dekáda R2: 1, 10, 100, 1k, 10k, 100k alebo 1M (Ω);
                        R2 potom prechádza hodnotami radu v ohmoch (pri 1k
                        1000 až 9100) a R1 leží toľko krokov radu ďalej ako
                        inak (ten istý pomer, tie isté riadky)
  --prud A, --current A
                        prúd v ampéroch, s predponou p, n, u, µ alebo m
                        (50u, -10n, 0,1m), len spolu s --dekada; pri odporovom
                        deliči prúd, ktorý záťaž berie zo stredu deliča
                        (záporný, keď doň prúd dodáva), pri spätnoväzbovom
                        prúd vývodu regulátora, ktorý tečie cez R1 popri
                        prúde deliča (kladný, keď Uout zvyšuje)
  --tolerancia PERCENTÁ, --tolerance PERCENTÁ
                        ± tolerancia vstupného, pri spätnoväzbovom deliči
                        referenčného napätia v percentách (0 až menej ako 100)
  -d, --davka SÚBOR, --batch SÚBOR
                        požiadavky zo súboru (- je štandardný vstup), jedna
                        na riadok: OBVOD UIN UOUT [N] [KĽÚČ=HODNOTA...], polia
                        oddelené medzerou alebo tabulátorom; OBVOD je o,
                        odporovy, odporový, r alebo resistive (odporový delič),
                        alebo s, spatnovazbovy, spätnoväzbový, f alebo feedback
                        (spätnoväzbový delič), N počet stlačení ako pri --krok;
                        KĽÚČ=HODNOTA nastaví obvod riadku ako voľba: dekada=
                        (decade=), prud= (prúd=, current=), tolerancia=
                        (tolerance=); voľby --dekada, --prud a --tolerancia
                        platia pre každý riadok, ktorý to isté nenastaví sám
  -h, --help            tento návod
  -v, --version         verzia programu
  --                    koniec volieb: všetko ďalej sú napätia

Záporné napätie: napätie, ktoré začína „-“ a za ním číslicou, bodkou alebo
čiarkou (-5, -.5, -,5), sa berie ako napätie aj pred „--“; iný text so znakom
„-“ na začiatku (napríklad -e5) treba napísať za „--“:
  Vantimo -- -5 -5

Chyby idú na štandardný chybový výstup v znení okna; štandardný výstup vtedy
ostane prázdny. Chyba pri stlačení (--krok) sa vypíše s číslom stlačenia a
ďalšie stlačenia idú ďalej ako v okne; tabuľka sa vypíše, ak posledné
stlačenie skončilo bez chyby, a návratový kód je potom 0, inak kód chyby
posledného stlačenia. Po chybe v prvom prechode hľadania pomeru okno stláčať
nedovolí, tak sa ani stlačenia nevykonajú; po chybe v neskoršom prechode idú
stlačenia ďalej ako po chybe stlačenia. Po hlásení, že sa nedá nájsť vhodný
pomer odporov, okno stláčať dovolí: stlačenia idú ďalej a tabuľka sa vypíše,
ak posledné stlačenie skončilo bez chyby.

Nastavenia obvodu (--dekada, --prud, --tolerancia): každý riadok tabuľky má za
bunkami okna aj R1 a R2 v ohmoch, Uout s prúdom a jeho odchýlku, prúd deličom
(cez R1 pri odporovom deliči, cez R2 pri spätnoväzbovom) a pre každú toleranciu
odporov rozpätie Uout cez všetky kombinácie krajných hodnôt odporov, zdroja či
referencie, s prúdom (text, csv; json: r1Ohms, r2Ohms, uoutWithCurrent,
errorWithCurrent, dividerCurrent a bands s uoutMin a uoutMax). Hľadanie pomeru
a stlačenia vyberajú podľa odchýlky s prúdom. Dávka v csv má tieto stĺpce, keď
nastavenie dá niektorá z volieb.

Dávka: každá požiadavka dá jeden výsledok pod svojím riadkom (text), riadky
tabuľky so stĺpcami požiadavky pred bunkami (csv) alebo jeden objekt JSON na
riadok (json). Odmietnutý riadok dostane svoju správu vo svojom výsledku a
ďalšie riadky idú ďalej; prázdne riadky sa preskočia.

Návratové kódy:
   0  tabuľka je vypísaná (alebo návod, verzia; pri dávke každá tabuľka)
   1  bez argumentov: nie je grafický displej, na ktorom by sa otvorilo okno,
      alebo sa nedá otvoriť
   2  nesprávny príkazový riadok
   3  nesprávna hodnota vstupného napätia
   4  nesprávna hodnota výstupného napätia
   5  pri odporovom deliči je vstupné napätie menšie ako výstupné
   6  pri spätnoväzbovom deliči je referenčné napätie väčšie ako výstupné
   7  pre zadané napätia sa nedá nájsť vhodný pomer odporov
   8  Floating point division by zero.
   9  Invalid floating point operation.
  10  Floating point overflow.
  11  výstup sa nedá zapísať
  12  dávka: niektorá požiadavka nedala tabuľku
  13  vstup dávky sa nedá čítať

Príklad:
  Vantimo 12 5
  Vantimo --spatnovazbovy --format csv 1,25 5
  Vantimo --rada E96 12 5
  Vantimo -s --dekada 100 --prud 50u --tolerancia 1 1,25 5
  printf &apos;o 12 5\ns 1,25 5 -2\n&apos; | Vantimo --format json --davka -
  printf &apos;o 12 5 0 dekada=1k prud=1m\n&apos; | Vantimo --davka -
</source>
        <translation>Usage: Vantimo [OPTIONS] [--] UIN UOUT
       Vantimo [-f F] [-o C] [-r SERIES] --batch FILE
       Vantimo          (without arguments opens the window)

Computes the same table of resistor pairs that the window shows after
&quot;Calculate&quot; is pressed and writes it to standard output, without a window and
without a display: 24 pairs from the series E24, from another series
(--series) as many pairs as the series has values in a decade.

Arguments:
  UIN    the input voltage; for the feedback divider the reference voltage
  UOUT   the output voltage
         Both are read as the window&apos;s fields read them: a decimal comma or
         point, 1e3 is 1000.

Options (the long names in Slovak and in English):
  -s, --spatnovazbovy, --feedback
                        the feedback divider (without this option the
                        resistive one)
  -k, --krok N, --steps N
                        then N presses of &quot;Down&quot;; a negative N is |N| presses
                        of &quot;Up&quot; (N from -10000 to 10000, default 0)
  -f, --format F        text (the default: aligned columns), csv or json
  -o, --oddelovac C, --separator C
                        the decimal separator of the output: one character
                        that Unicode counts as punctuation (P) or a symbol (S),
                        but no dash (Pd) and no plus, minus or plus-minus sign
                        of any form (+ − ± ∓ ＋ ﹢ ⁺ ₊ ⁻ ₋ ˖ ˗ ⁒ ➕ ➖ ﬩);
                        so no letter, mark, digit or space, and no control,
                        format, private-use or unassigned character or
                        non-character (C); without the option the one of the
                        regional settings, as in the window
  -r, --rada SERIES, --series SERIES
                        the resistor series: E3, E6, E12, E24 (the default),
                        E48, E96 or E192 (in small letters too, e96); with
                        --batch it holds for every line
  --dekada OHMS, --decade OHMS
                        R2&apos;s decade: 1, 10, 100, 1k, 10k, 100k or 1M (Ω); R2
                        then runs through the series&apos; values in ohms (1000 to
                        9100 at 1k) and R1 lies as many of the series&apos; steps
                        further as without it (the same ratio, the same rows)
  --prud A, --current A
                        a current in amperes, with a prefix p, n, u, µ or m
                        (50u, -10n, 0.1m), only with --decade; for the
                        resistive divider the current the load draws from the
                        divider&apos;s middle (negative where it feeds current in),
                        for the feedback one the regulator pin&apos;s current that
                        flows through R1 beside the divider&apos;s own (positive
                        where it raises Uout)
  --tolerancia PERCENT, --tolerance PERCENT
                        the ± tolerance of the input voltage, for the feedback
                        divider of the reference, in per cent (0 to below 100)
  -d, --davka FILE, --batch FILE
                        requests from a file (- is standard input), one a
                        line: CIRCUIT UIN UOUT [N] [KEY=VALUE...], the fields
                        separated by spaces or tabs; CIRCUIT is r, resistive,
                        o, odporovy or odporový (the resistive divider), or f,
                        feedback, s, spatnovazbovy or spätnoväzbový (the
                        feedback one), N the presses as for --steps;
                        KEY=VALUE sets the line&apos;s circuit as the option does:
                        decade= (dekada=), current= (prud=, prúd=), tolerance=
                        (tolerancia=); the options --decade, --current and
                        --tolerance hold for every line that does not set the
                        same itself
  -h, --help            this help
  -v, --version         the program&apos;s version
  --                    the end of the options: everything after it is a
                        voltage

Negative voltages: a voltage that starts with &quot;-&quot; followed by a digit, a point
or a comma (-5, -.5, -,5) is taken as a voltage even before &quot;--&quot;; any other
text that starts with &quot;-&quot; (such as -e5) goes after &quot;--&quot;:
  Vantimo -- -5 -5

Faults go to standard error in the window&apos;s words; standard output then stays
empty. A fault in a press (--steps) is written with the number of the press,
and the next presses go on as in the window; the table is written when the
last press ended without a fault, and the exit code is then 0, otherwise that
of the last press&apos;s fault. After a fault in the first pass of the search for
the ratio the window allows no presses, so none are made; after a fault in a
later pass the presses go on as after a fault in a press. After the message
that no suitable ratio of resistors can be found the window allows presses:
they go on, and the table is written when the last press ended without a
fault.

The circuit&apos;s settings (--decade, --current, --tolerance): each row of the
table has after the window&apos;s cells R1 and R2 in ohms, Uout with the current
and its deviation, the divider current (through R1 for the resistive divider,
through R2 for the feedback one) and for each tolerance of the resistors the
spread of Uout over every corner of the resistors and of the source or
reference, with the current (text, csv; json: r1Ohms, r2Ohms, uoutWithCurrent,
errorWithCurrent, dividerCurrent and bands with uoutMin and uoutMax). The
search for the ratio and the presses choose by the deviation with the current.
A batch in csv has these columns when one of the options gives a setting.

Batch: each request gives one result under its line (text), the table&apos;s rows
with the request&apos;s columns before the cells (csv) or one JSON object a line
(json). A refused line gets its message in its own result and the next lines
go on; blank lines are skipped.

Exit codes:
   0  the table is written (or the help, the version; in a batch every table)
   1  without arguments: there is no graphical display to open the window on,
      or it cannot be opened
   2  a wrong command line
   3  the input voltage cannot be read
   4  the output voltage cannot be read
   5  resistive divider: the input voltage is lower than the output voltage
   6  feedback divider: the reference voltage is higher than the output voltage
   7  no suitable ratio of resistors can be found for the voltages
   8  Floating point division by zero.
   9  Invalid floating point operation.
  10  Floating point overflow.
  11  the output cannot be written
  12  batch: a request gave no table
  13  the batch&apos;s input cannot be read

Examples:
  Vantimo 12 5
  Vantimo --feedback --format csv 1,25 5
  Vantimo --series E96 12 5
  Vantimo --feedback --decade 100 --current 50u --tolerance 1 1,25 5
  printf &apos;r 12 5\nf 1,25 5 -2\n&apos; | Vantimo --format json --batch -
  printf &apos;r 12 5 0 decade=1k current=1m\n&apos; | Vantimo --batch -
</translation>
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
    <name>vantimo::CircuitDialog</name>
    <message>
        <source>vypnutá; 1, 10 … 1k … 1M</source>
        <translation>off; 1, 10 … 1k … 1M</translation>
    </message>
    <message>
        <source>vypnutý; napr. 50u, -10n, 0,1m</source>
        <translation>off; e.g. 50u, -10n, 0.1m</translation>
    </message>
    <message>
        <source>vypnutá; napr. 1</source>
        <translation>off; e.g. 1</translation>
    </message>
    <message>
        <source>Parametre obvodu</source>
        <translation>Circuit parameters</translation>
    </message>
    <message>
        <source>Prúd: záťaže v strede odporového deliča, alebo vývodu regulátora cez R1 pri spätnoväzbovom deliči; potrebuje dekádu R2.</source>
        <translation>Current: the load&apos;s at the middle of a resistive divider, or the regulator pin&apos;s through R1 of a feedback divider; it needs R2&apos;s decade.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Vymazať</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Dekáda R2 (Ω):</source>
        <translation>R2&apos;s &amp;decade (Ω):</translation>
    </message>
    <message>
        <source>&amp;Prúd (A):</source>
        <translation>&amp;Current (A):</translation>
    </message>
    <message>
        <source>&amp;Tolerancia zdroja (± %):</source>
        <translation>Source &amp;tolerance (± %):</translation>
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
    <message>
        <source>Parametre obvodu…</source>
        <translation>Circuit parameters…</translation>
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
    <message>
        <source>Optimalizácia odporového deliča v rade %1 (%2)</source>
        <translation>Resistor divider optimization, %1 series (%2)</translation>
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
