// Every text the program shows through the translation system has its English, and the English
// keeps each %1, %2... of the Norwegian. The texts are read from the sources as they are now
// (lupdate into a copy of the translation), so a new text without English fails here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <set>

namespace {

struct Message {
    QString context, source, translation;
    bool finished = false;
};

// The text of an element, with <byte value="xd"/> as the character it stands for.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() == u"byte") {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.name() == u"byte") {
            text += QChar(xml.attributes().value("value").mid(1).toInt(nullptr, 16));
        }
        if (xml.atEnd()) {
            break;
        }
    }
    return text;
}

std::vector<Message> ReadTs(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            messages.push_back({context, {}, {}, false});
        } else if (xml.name() == u"source") {
            messages.back().source = ReadText(xml);
        } else if (xml.name() == u"translation") {
            QString type = xml.attributes().value("type").toString();
            messages.back().finished = type.isEmpty();
            messages.back().translation = ReadText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

std::set<QString> Placeholders(const QString& text) {
    std::set<QString> found;
    QRegularExpression placeholder("%[1-9]");
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        found.insert(match.next().captured());
    }
    return found;
}

} // namespace

TEST(Translation, EveryTextHasItsEnglishWithItsPlaceholders) {
    QTemporaryDir dir;
    QString ts = dir.filePath("tallvik_en.ts");
    ASSERT_TRUE(QFile::copy(TALLVIK_SOURCE_DIR "/i18n/tallvik_en.ts", ts));
    QFile::setPermissions(ts, QFile::ReadOwner | QFile::WriteOwner);
    QProcess update;
    update.start("bash", {TALLVIK_SOURCE_DIR "/scripts/update-translations.sh", ts});
    ASSERT_TRUE(update.waitForFinished(120000));
    ASSERT_EQ(update.exitCode(), 0) << update.readAllStandardError().toStdString();

    std::vector<Message> messages = ReadTs(ts);
    EXPECT_GT(messages.size(), 100u);
    for (const Message& m : messages) {
        std::string where = (m.context + ": \"" + m.source + "\"").toStdString();
        EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << "no English for " << where;
        EXPECT_EQ(Placeholders(m.source), Placeholders(m.translation))
            << "the English drops or adds a placeholder: " << where << " -> \""
            << m.translation.toStdString() << "\"";
    }
}
