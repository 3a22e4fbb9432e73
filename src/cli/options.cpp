/*
 * Turns the program's arguments into either a filled set of options or the exit code to end with.
 * The arguments are first put into an order that Qt's parser reads as meant, voltages behind "--",
 * and the values it finds are then checked one after another until the first refusal. Checks of
 * step counts and circuit settings stand outside the unnamed namespace and take the name to
 * complain about from their caller, so that an option and a field of a batch line can share them.
 * For a batch the arguments are parsed a second time from a reading that keeps the raw bytes,
 * because a file name need not be UTF-8.
 */
#include "cli/options.h"

#include <string>
#include <utility>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include "cli/streams.h"
#include "common/locale.h"

namespace vantimo {
namespace {

// Translated whole, as one text.
const char kHelp[] = QT_TRANSLATE_NOOP("CommandLine", R"(Použitie: Vantimo [VOĽBY] [--] UIN UOUT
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
  printf 'o 12 5\ns 1,25 5 -2\n' | Vantimo --format json --davka -
  printf 'o 12 5 0 dekada=1k prud=1m\n' | Vantimo --davka -
)");

// The message of a setting's refusal, the setting named as given.
QString SettingRefusalSaid(SettingRefusal refusal, const QString& name)
{
    switch (refusal) {
    case SettingRefusal::DecadeNotPowerOfTen:
        return QCoreApplication::translate("CommandLine",
                                           "%1 chce 1, 10, 100, 1k, 10k, 100k alebo 1M (ohmov).")
            .arg(name);
    case SettingRefusal::CurrentSyntax:
        return QCoreApplication::translate("CommandLine",
                                           "%1 chce prúd v ampéroch, napríklad 50u, -10n alebo 0,1m "
                                           "(predpony p, n, u, µ a m).")
            .arg(name);
    case SettingRefusal::CurrentOutOfRange:
        return QCoreApplication::translate("CommandLine",
                                           "%1 chce prúd, ktorý sa zmestí do čísla s jednoduchou presnosťou.")
            .arg(name);
    case SettingRefusal::CurrentWithoutDecade: break;  // said with both names, by SettingsRefusal
    case SettingRefusal::ToleranceSyntax:
        return QCoreApplication::translate("CommandLine",
                                           "%1 chce percentá ako číslo, napríklad 1 alebo 0,5.")
            .arg(name);
    case SettingRefusal::ToleranceOutOfRange:
        return QCoreApplication::translate("CommandLine", "%1 chce aspoň 0 a menej ako 100 percent.")
            .arg(name);
    }
    // Reached for CurrentWithoutDecade, whose sentence takes two names; SettingsRefusal handles
    // that case before it would call here.
    return name;
}

// Looks at two characters only: "-5", "-.5" and "-,5" pass, "-e5" and a lone "-" do not. The rest
// is not judged, so "-5x" passes too and is left to whoever reads the voltage.
bool LooksLikeNegativeVoltage(const QString& argument)
{
    return argument.size() >= 2 && argument[0] == u'-'
           && (argument[1].isDigit() || argument[1] == u'.' || argument[1] == u',');
}

// QCommandLineParser reads "-5" as options; a voltage that starts with a
// minus and a digit, point or comma is moved behind "--" instead, with the
// other voltages in their order. An option's value stays after its option.
// Nothing when the last option lacks its value: the parser would take "--".
std::optional<QStringList> WithVoltagesLast(const QStringList& arguments, const QString& valueOptions)
{
    // The program's name stays first, as the parser skips the first entry. value(0) gives an empty
    // text for an empty list, where an index would be out of range.
    QStringList options{arguments.value(0)};
    QStringList voltages;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After an explicit "--" nothing is looked at any more, so "-e5" gets through as a
        // voltage. The mark itself is dropped here, since one is put back in front of all the
        // voltages at the end.
        if (argument == QStringLiteral("--")) {
            voltages += arguments.mid(i + 1);
            break;
        }
        // With "-5 -s -5" the options become "-s" and the voltages "-5 -5", which gives "-s -- -5
        // -5". A lone "-" in this place is no option either and goes with the voltages.
        if (argument == u'-' || !argument.startsWith(u'-') || LooksLikeNegativeVoltage(argument)) {
            voltages << argument;
            continue;
        }
        options << argument;
        bool takesNext = false;
        if (argument.startsWith(QStringLiteral("--"))) {
            // The bars on both sides make the whole name match, not a part of it: "--krok" is
            // looked up as "|krok|". In "--krok=5" the value is already inside the argument, so
            // the next one must not be taken.
            takesNext = !argument.contains(u'=') && valueOptions.contains(u'|' + argument.mid(2) + u'|');
        } else {
            // Compacted short options: one that takes a value takes the rest.
            for (qsizetype letter = 1; letter < argument.size(); ++letter) {
                // In "-sk" the letter k comes last, so its value is the next argument; in "-k5"
                // the value is the rest, "5". The loop has to stop at the first such letter, or
                // characters of the value would be looked up as options.
                if (valueOptions.contains(u'|' + argument.mid(letter, 1) + u'|')) {
                    takesNext = letter + 1 == argument.size();
                    break;
                }
            }
        }
        if (takesNext && i + 1 == arguments.size())
            return std::nullopt;
        // The value is copied without being examined, and the index moves past it. Otherwise the
        // -5 of "-k -5" would be taken for a voltage, and so would the "-" of "--davka -".
        if (takesNext)
            options << arguments[++i];
    }
    // The mark is added even when there are no voltages. Behind it the parser reads nothing as an
    // option, whatever a voltage begins with.
    return options + QStringList{QStringLiteral("--")} + voltages;
}

// The names match exactly, in lower case: "CSV" gives nothing.
std::optional<Format> FormatNamed(const QString& name)
{
    if (name == QStringLiteral("text"))
        return Format::Text;
    if (name == QStringLiteral("csv"))
        return Format::Csv;
    if (name == QStringLiteral("json"))
        return Format::Json;
    return std::nullopt;
}

// An argument's bytes as UTF-8. Qt reads an invalid byte as U+FFFD, a
// character like any other; in an argument that is not UTF-8 it becomes
// U+0000 here, which no argument can hold otherwise, so that the checks can
// tell it.
QString ArgumentText(const char* bytes)
{
    const QByteArrayView view(bytes);
    QString text = QString::fromUtf8(view);
    // The bytes are asked, not the text: a valid argument may hold U+FFFD as a character of its
    // own, and then it has to stay.
    if (!view.isValidUtf8())
        text.replace(QChar::ReplacementCharacter, QChar(u'\0'));
    return text;
}

// A file name is bytes on Unix: the same arguments read so that each byte
// that is not UTF-8 stands for itself, as a lone surrogate U+DC80..U+DCFF
// that no UTF-8 can give, and can be given back.
QString ArgumentBytesText(const char* bytes)
{
    const QByteArrayView view(bytes);
    QString text;
    for (qsizetype at = 0; at < view.size();) {
        const qsizetype length = Utf8SequenceLength(view, at);
        // Zero means that no valid sequence starts here. Just one byte is used up, so that the
        // next one gets its own chance: the bytes 61 FF 62 become "a", U+DCFF, "b". ASCII has
        // length 1 and never comes this way, which keeps the added value from 0x80 to 0xFF.
        if (length == 0) {
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(view[at++])));
            continue;
        }
        // A sequence is converted in one piece, as its bytes mean nothing apart; one of four bytes
        // adds two UTF-16 units to the text.
        text += QString::fromUtf8(view.sliced(at, length));
        at += length;
    }
    return text;
}

// The inverse of ArgumentBytesText: text that came from there turns back into the bytes that the
// argument had, valid UTF-8 or not.
QByteArray TextBytes(const QString& text)
{
    QByteArray bytes;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at].unicode();
        // The range is the one that ArgumentBytesText uses for stray bytes, so taking 0xDC00 away
        // gives the byte again: U+DCFF becomes 0xFF.
        if (unit >= 0xDC80 && unit <= 0xDCFF && (at == 0 || !text[at - 1].isHighSurrogate())) {
            bytes += static_cast<char>(unit - 0xDC00);
            continue;
        }
        // Both halves of a surrogate pair are encoded together, since neither has a UTF-8 form
        // alone. U+1F480, for one, is D83D DC80 in UTF-16; stepping over the pair as a whole keeps
        // its second half from being written as the byte 0x80.
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        bytes += QStringView(text).sliced(at, length).toUtf8();
        at += length - 1;
    }
    return bytes;
}

// Means something only for text from ArgumentText, which puts U+0000 where bytes were invalid.
// Text from ArgumentBytesText marks them otherwise and would pass.
bool WasUtf8(const QString& argument) { return !argument.contains(QChar(u'\0')); }

// The signs of every form: a separator must not read as one where a number
// is read, whatever the reader. The dashes are Unicode's category Pd.
bool IsSign(char32_t c)
{
    // The plain hyphen-minus is not in the list: it is a Pd character, and SeparatorRefusal turns
    // those away by category before it asks here. Used without that check, this would say that "-"
    // is no sign.
    switch (c) {
    case U'+':
    case U'\u00B1':
    case U'\u02D6':
    case U'\u02D7':
    case U'\u2052':
    case U'\u207A':
    case U'\u207B':
    case U'\u208A':
    case U'\u208B':
    case U'\u2212':
    case U'\u2213':
    case U'\u2795':
    case U'\u2796':
    case U'\uFB29':
    case U'\uFE62':
    case U'\uFF0B': return true;
    default: return false;
    }
}

// Nothing when the text is one character that cannot be read as part of a
// number or be missed: Unicode's punctuation (P) or a symbol (S), but no dash
// (Pd) and no sign. That leaves out letters (E among them), marks, numbers,
// spaces, and the controls, format characters, surrogates, private-use,
// unassigned and non-characters (C); otherwise what is wrong with it.
std::optional<QString> SeparatorRefusal(const QString& text)
{
    // Asked first for the sake of the message: the U+0000 that marks bad bytes is a control
    // character, so the check below would refuse it as well, but for the wrong reason.
    if (!WasUtf8(text))
        return QCoreApplication::translate("CommandLine", "--oddelovac nie je platný text UTF-8.");
    // Counted in code points, so that a symbol beyond U+FFFF is one character although QString
    // holds it as two units. A character followed by a combining mark counts as two and is
    // refused.
    const QList<uint> characters = text.toUcs4();
    const auto separatorLike = [](char32_t c) {
        // The accepted categories are listed and the rest falls to the default, dashes included,
        // so a category that is not named here is refused.
        switch (QChar::category(c)) {
        case QChar::Punctuation_Connector:
        case QChar::Punctuation_Open:
        case QChar::Punctuation_Close:
        case QChar::Punctuation_InitialQuote:
        case QChar::Punctuation_FinalQuote:
        case QChar::Punctuation_Other:
        case QChar::Symbol_Math:
        case QChar::Symbol_Currency:
        case QChar::Symbol_Modifier:
        case QChar::Symbol_Other: return !IsSign(c);
        default: return false;
        }
    };
    // The size has to be tested first: an empty text has no characters[0] to look at.
    if (characters.size() != 1 || !separatorLike(characters[0]))
        return QCoreApplication::translate(
            "CommandLine",
            "--oddelovac chce jeden znak, ktorý je v Unicode interpunkcia alebo "
            "symbol, no nie pomlčka ani znamienko.");
    return std::nullopt;
}

}  // namespace

// Gives the length, 1 to 4, of the well-formed sequence that starts at `at`, or 0 when there is
// none. The lead byte settles the length and, for some leads, a narrower range for the second
// byte. Callers must keep `at` below the size: past the end it reads a zero byte and answers 1.
qsizetype Utf8SequenceLength(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) -> unsigned {
        // Bytes past the end read as zero, which is no continuation byte, so a sequence that is
        // cut short fails without a length test of its own: E2 82 at the very end gives 0.
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U;
    };
    const unsigned lead = byte(at);
    const auto continues = [&](qsizetype i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(i) >= low && byte(i) <= high;
    };
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin a two-byte form of an ASCII character.
    // A continuation byte in the lead's place, 80 to BF, matches no range and ends at the last
    // return.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // After E0 a second byte below A0 would spell a character that fits in two bytes, and
        // after ED one above 9F would spell a surrogate. Refusing ED B2 80, which would be U+DC80,
        // is what lets ArgumentBytesText use U+DC80 to U+DCFF for stray bytes without confusion.
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
        return continues(at + 1, low, high) && continues(at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // After F0 a second byte below 90 would spell a character that fits in three bytes; after
        // F4 one above 8F would go past U+10FFFF, as F4 90 80 80 would with U+110000.
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(at + 1, low, high) && continues(at + 2) && continues(at + 3) ? 4 : 0;
    }
    return 0;
}

// Reads an optional sign and one to six ASCII digits, with a value of at most kMaxSteps either
// way: "-2" gives -2 and "+3" gives 3. Spaces, a second sign and a decimal point give nothing.
std::optional<int> StepCount(QStringView text)
{
    // One line feed at the end is forgiven, so "5\n" is 5, but "5\n\n" is refused at the digit
    // check.
    if (text.endsWith(u'\n'))
        text.chop(1);
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    // Six digits reach 999999 at most, so the sum below cannot overflow an int before it is
    // compared with kMaxSteps. Leading zeros count too: "0000005" is refused. A sign alone leaves
    // an empty text and is refused here.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    int count = 0;
    for (const QChar c : text) {
        // Compared with '0' and '9' rather than through isDigit, which accepts the digits of other
        // scripts, for which subtracting '0' gives no digit's value.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        count = 10 * count + (c.unicode() - u'0');
    }
    // The count is still without its sign, so this one comparison bounds both directions.
    if (count > kMaxSteps)
        return std::nullopt;
    return negative ? -count : count;
}

// The name for messages goes through the translation, while ReadOptions accepts the Slovak and the
// English name in any language. It has the signature that SettingsRefusal expects of its `name`,
// as SettingFieldName below has.
QString SettingOptionName(Setting setting)
{
    switch (setting) {
    case Setting::Decade: return QCoreApplication::translate("CommandLine", "--dekada");
    case Setting::Current: return QCoreApplication::translate("CommandLine", "--prud");
    case Setting::Tolerance: return QCoreApplication::translate("CommandLine", "--tolerancia");
    }
    return {};
}

QString SettingFieldName(Setting setting)
{
    switch (setting) {
    case Setting::Decade: return QCoreApplication::translate("CommandLine", "dekada=");
    case Setting::Current: return QCoreApplication::translate("CommandLine", "prud=");
    case Setting::Tolerance: return QCoreApplication::translate("CommandLine", "tolerancia=");
    }
    return {};
}

// Reads one setting into the request, its value beside the text as typed, which the output
// repeats. Both are stored before the refusal is looked at, so once a message comes back the
// request is not to be used. `name` serves the message alone.
std::optional<QString> ReadSetting(Setting setting, const QString& text, const QString& name,
                                   Request& request)
{
    const std::string typed = text.toStdString();
    std::optional<SettingRefusal> refusal;
    switch (setting) {
    case Setting::Decade: {
        // The decade is held as a power of ten: 1k is 3, from which the JSON output makes 1000
        // again.
        const SettingRead<int> read = ReadR2Decade(typed);
        refusal = read.refusal;
        request.settings.r2DecadeExponent = read.value;
        request.settingTexts.decade = text;
        break;
    }
    case Setting::Current: {
        const SettingRead<float> read = ReadCurrent(typed);
        refusal = read.refusal;
        request.settings.current = read.value;
        request.settingTexts.current = text;
        break;
    }
    case Setting::Tolerance: {
        const SettingRead<float> read = ReadTolerancePercent(typed);
        refusal = read.refusal;
        request.settings.sourceTolerancePercent = read.value;
        request.settingTexts.tolerance = text;
        break;
    }
    }
    if (refusal)
        return SettingRefusalSaid(*refusal, name);
    return std::nullopt;
}

// Judges the settings together, so it belongs after the last ReadSetting: whether a current has
// its decade cannot be told from either alone. `name` decides how the message calls them, as
// options or as fields.
std::optional<QString> SettingsRefusal(const Request& request, QString (*name)(Setting))
{
    const std::optional<SettingRefusal> refusal = CheckSettings(request.settings);
    if (!refusal)
        return std::nullopt;
    if (*refusal == SettingRefusal::CurrentWithoutDecade)
        return QCoreApplication::translate("CommandLine",
                                           "%1 sa dá zadať len spolu s %2: prúd potrebuje odpory v ohmoch.")
            .arg(name(Setting::Current), name(Setting::Decade));
    return SettingRefusalSaid(*refusal, name(Setting::Decade));  // the readers refuse the rest
}

// The int is an exit code, not always an error: help and the version end here as well. Each
// refusal returns at once, so of several mistakes in one command line the first one checked is
// reported.
std::variant<Options, int> ReadOptions(int argc, char** argv)
{
    // The long names in Slovak and in English, in every language.
    const QCommandLineOption feedback({QStringLiteral("s"), QStringLiteral("spatnovazbovy"),
                                       QStringLiteral("feedback")},
                                      {});
    // The value name, here N, is what makes the parser expect a value; the test for valueOptions
    // below relies on the same. The descriptions stay empty because the help is printed from
    // kHelp.
    const QCommandLineOption steps({QStringLiteral("k"), QStringLiteral("krok"), QStringLiteral("steps")}, {},
                                   QStringLiteral("N"));
    const QCommandLineOption format({QStringLiteral("f"), QStringLiteral("format")}, {}, QStringLiteral("F"));
    const QCommandLineOption separator({QStringLiteral("o"), QStringLiteral("oddelovac"),
                                        QStringLiteral("separator")},
                                       {}, QStringLiteral("C"));
    const QCommandLineOption batch({QStringLiteral("d"), QStringLiteral("davka"), QStringLiteral("batch")},
                                   {}, QStringLiteral("SÚBOR"));
    const QCommandLineOption series({QStringLiteral("r"), QStringLiteral("rada"), QStringLiteral("series")},
                                    {}, QStringLiteral("RAD"));
    const QCommandLineOption decade({QStringLiteral("dekada"), QStringLiteral("decade")}, {},
                                    QStringLiteral("OHMY"));
    const QCommandLineOption current({QStringLiteral("prud"), QStringLiteral("current")}, {},
                                     QStringLiteral("A"));
    const QCommandLineOption tolerance({QStringLiteral("tolerancia"), QStringLiteral("tolerance")}, {},
                                       QStringLiteral("PERCENTÁ"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    // Both parsers and valueOptions are filled from this list, so a new option has to be entered
    // here, and its description in kHelp by hand.
    const QList<QCommandLineOption> options{feedback, steps,   format,    separator, batch,  series,
                                            decade,   current, tolerance, help,      version};
    QCommandLineParser parser;
    parser.addOptions(options);
    // Every name ends up with a bar on each side, the bar that closes one option's names opening
    // the next: "|k|krok|steps|f|format|o|". Options without a value, such as -s, are left out.
    QString valueOptions = QStringLiteral("|");  // the names of those that take a value, "|k|krok|..."
    for (const QCommandLineOption& option : options)
        if (!option.valueName().isEmpty())
            valueOptions += option.names().join(u'|') + u'|';

    // The arguments are read twice, entry for entry: `given` marks invalid bytes for the checks,
    // `givenBytes` keeps them for the name of the batch file.
    QStringList given, givenBytes;
    for (int i = 0; i < argc; ++i) {
        given << ArgumentText(argv[i]);
        givenBytes << ArgumentBytesText(argv[i]);
    }
    const std::optional<QStringList> arguments = WithVoltagesLast(given, valueOptions);
    if (!arguments)
        return UsageError(QCoreApplication::translate("CommandLine", "chýba hodnota poslednej voľby."));
    // parse() only reports failure, where process() would print its own text and end the program;
    // the wording and the exit code thus stay with this code.
    if (!parser.parse(*arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        // The parser hands back names without dashes, so they are put in front again, one for a
        // single letter and two for a longer name. With no unknown name, the failure lies in a
        // value.
        if (!unknown.isEmpty())
            return UsageError(
                QCoreApplication::translate("CommandLine", "neznáma voľba %1.")
                    .arg((unknown[0].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown[0]));
        return UsageError(
            QCoreApplication::translate("CommandLine", "voľba bez hodnoty alebo s hodnotou navyše."));
    }
    // Help and version come before the voltages are counted, so they work alone, but after the
    // parse, so an unknown option beside --help is still refused. A code from WriteOut takes
    // precedence over kExitTable.
    if (parser.isSet(help))
        return WriteOut(QCoreApplication::translate("CommandLine", kHelp).toStdString()).value_or(kExitTable);
    if (parser.isSet(version))
        return WriteOut("Vantimo " VANTIMO_VERSION "\n").value_or(kExitTable);

    const QStringList voltages = parser.positionalArguments();
    const bool batchRun = parser.isSet(batch);
    // A batch takes these from its lines, so giving them here is refused instead of being silently
    // ignored. Format, separator, series and the circuit's settings remain allowed.
    if (batchRun && (!voltages.isEmpty() || parser.isSet(feedback) || parser.isSet(steps)))
        return UsageError(
            QCoreApplication::translate("CommandLine",
                                        "pri --davka sú obvod, napätia a stlačenia v riadkoch súboru."));
    if (!batchRun && voltages.size() != 2)
        return UsageError(
            QCoreApplication::translate("CommandLine", "treba zadať práve dve napätia, UIN a UOUT."));
    int stepCount = 0;
    if (parser.isSet(steps)) {
        // When an option is repeated, value() returns the last one given: "-k 1 -k 2" makes 2
        // steps.
        const std::optional<int> count = StepCount(parser.value(steps));
        if (!count)
            return UsageError(
                QCoreApplication::translate("CommandLine", "--krok chce celé číslo od -%1 do %1.")
                    .arg(kMaxSteps));
        stepCount = *count;
    }
    const std::optional<Format> chosenFormat = FormatNamed(parser.isSet(format) ? parser.value(format)
                                                                                : "text");
    if (!chosenFormat)
        return UsageError(QCoreApplication::translate("CommandLine", "--format chce text, csv alebo json."));
    DecimalSeparator decimal = SystemDecimalSeparator();
    if (parser.isSet(separator)) {
        const QString text = parser.value(separator);
        // FromSetting is reached only with a text that is a single accepted character; without the
        // option the system's separator stays.
        if (const std::optional<QString> refusal = SeparatorRefusal(text))
            return UsageError(*refusal);
        decimal = DecimalSeparator::FromSetting(text.toStdString());
    }
    const std::optional<Series> chosenSeries = parser.isSet(series)
                                                   ? SeriesNamed(parser.value(series).toStdString())
                                                   : Series::E24;
    if (!chosenSeries)
        return UsageError(
            QCoreApplication::translate("CommandLine", "--rada chce E3, E6, E12, E24, E48, E96 alebo E192."));
    Options chosen;
    // In a batch the settings hold for every line that does not give its own.
    const std::pair<const QCommandLineOption&, Setting> settings[] = {{decade, Setting::Decade},
                                                                      {current, Setting::Current},
                                                                      {tolerance, Setting::Tolerance}};
    // Only options that were given are read, so a setting left out stays unset, which differs from
    // one set to zero, as with --tolerancia 0.
    for (const auto& [option, setting] : settings)
        if (parser.isSet(option))
            if (const std::optional<QString> refusal = ReadSetting(setting, parser.value(option),
                                                                   SettingOptionName(setting),
                                                                   chosen.request))
                return UsageError(*refusal);
    // In a batch a current without a decade cannot be refused yet: with --prud 1m among the
    // options, a line may still bring its own dekada=1k.
    if (!batchRun)
        if (const std::optional<QString> refusal = SettingsRefusal(chosen.request, SettingOptionName))
            return UsageError(*refusal);
    chosen.format = *chosenFormat;
    chosen.separator = decimal;
    chosen.series = *chosenSeries;
    if (batchRun) {
        // The same arguments, their non-UTF-8 bytes kept: the parse goes alike,
        // as it reads only the ASCII of options and the places of values.
        QCommandLineParser byteParser;
        byteParser.addOptions(options);
        // The optional needs no test here: WithVoltagesLast gave a list for `given`, and it
        // decides by the same ASCII characters in the same places. For the same reason the result
        // of parse() is not looked at again.
        byteParser.parse(*WithVoltagesLast(givenBytes, valueOptions));
        // The name goes on as bytes, "-" for standard input among them. The request then carries
        // nothing but the settings, as circuit, voltages and steps are the lines' business.
        chosen.batch = TextBytes(byteParser.value(batch));
        return chosen;
    }
    chosen.request.circuit = parser.isSet(feedback) ? Circuit::Feedback : Circuit::Resistive;
    // The voltages are passed on as typed and are not read here, so a text that is no number is no
    // usage error at this point.
    chosen.request.uinText = voltages[0];
    chosen.request.uoutText = voltages[1];
    chosen.request.steps = stepCount;
    return chosen;
}

}  // namespace vantimo
