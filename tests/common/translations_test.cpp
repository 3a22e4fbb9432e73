// The translations are complete: every text of the sources has its English,
// none is left unfinished, none stands for a text the sources no longer have,
// and each keeps its source's placeholders.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct TsMessage {
    QString context, source, type;  // type: empty when finished, else unfinished, vanished, obsolete
    QStringList translations;  // one, or each plural form
};

// Every message of a .ts file, as lupdate, lconvert and Qt Linguist write it.
std::vector<TsMessage> ReadTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    const auto text = [&xml] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = text();
        else if (xml.name() == u"message")
            messages.push_back({context, {}, {}, {}});
        else if (messages.empty())
            continue;
        else if (xml.name() == u"source")
            messages.back().source = text();
        else if (xml.name() == u"translation") {
            TsMessage& message = messages.back();
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plain translation holds its text, a plural one its forms.
            QString plain;
            while (!xml.atEnd()
                   && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == u"translation")) {
                if (xml.isCharacters())
                    plain += xml.text();
                else if (xml.isStartElement() && xml.name() == u"numerusform")
                    message.translations << text();
            }
            if (message.translations.isEmpty())
                message.translations << plain;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::string Named(const TsMessage& message)
{
    return (message.context + QStringLiteral(": \"") + message.source + u'"').toStdString();
}

// Runs a tool to its end; its standard output and error together.
QString RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(50000)) << program.toStdString();
    const QString said = QString::fromUtf8(process.readAll());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << said.toStdString();
    return said;
}

// lupdate run over the sources into a copy of the .ts marks what the
// translator has left to do: a text new in the sources comes in unfinished,
// one gone from them is marked vanished (obsolete by older tools).
TEST(TranslationsTest, EveryTextOfTheSourcesIsTranslatedAndNoneIsLeftOver)
{
    const QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("vantimo_en.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTIMO_TS_FILE), copy));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(VANTIMO_LUPDATE));
    RunTool(QStringLiteral(VANTIMO_UPDATE_TRANSLATIONS), {copy}, environment);

    const std::vector<TsMessage> messages = ReadTs(copy);
    EXPECT_FALSE(messages.empty());
    for (const TsMessage& message : messages) {
        EXPECT_EQ(message.type.toStdString(), "") << Named(message);
        for (const QString& translation : message.translations)
            EXPECT_FALSE(translation.isEmpty()) << Named(message);
    }
}

// A translator may reorder %1 … %n but must keep each of them.
TEST(TranslationsTest, EveryTranslationKeepsThePlaceholdersOfItsSource)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
            found << match.captured();
        found.sort();
        return found;
    };
    for (const TsMessage& message : ReadTs(QStringLiteral(VANTIMO_TS_FILE)))
        for (const QString& translation : message.translations)
            EXPECT_EQ(placeholders(translation).join(u' ').toStdString(),
                      placeholders(message.source).join(u' ').toStdString())
                << Named(message);
}

// What the build's lrelease says of the file: every text finished, none ignored.
TEST(TranslationsTest, LreleaseFindsNoUnfinishedText)
{
    const QTemporaryDir dir;
    const QString said = RunTool(QStringLiteral(VANTIMO_LRELEASE),
                                 {QStringLiteral(VANTIMO_TS_FILE), QStringLiteral("-qm"),
                                  dir.filePath(QStringLiteral("en.qm"))},
                                 QProcessEnvironment::systemEnvironment());
    static const QRegularExpression generated(
        QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and 0 unfinished\\)"));
    const QRegularExpressionMatch match = generated.match(said);
    ASSERT_TRUE(match.hasMatch()) << said.toStdString();
    EXPECT_EQ(match.captured(1), match.captured(2));
    EXPECT_GT(match.captured(1).toInt(), 0);
    EXPECT_FALSE(said.contains(u"Ignored")) << said.toStdString();
}

}  // namespace
