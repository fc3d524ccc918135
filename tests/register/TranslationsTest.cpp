// Every translation source is complete and keeps what the code relies on in each text.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Message {
    QString context, source, translation;
    bool finished = true;
};

QList<Message> readMessages(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Message> messages;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().finished = type.isEmpty();
            messages.last().translation = xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression arg(QStringLiteral("%L?\\d+"));
    QStringList found;
    for (auto it = arg.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured());
    }
    found.sort();
    return found;
}

// The menu accelerator: one '&' that is not a doubled "&&".
int accelerators(QString text) {
    return int(text.remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

QString afterTab(const QString& text) {
    const int tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab);
}

TEST(Translations, EverySpanishTextIsFinishedAndKeepsItsMarkers) {
    const QStringList sources =
        QDir(QStringLiteral(TV_TRANSLATIONS_DIR)).entryList({QStringLiteral("*_es.ts")});
    ASSERT_FALSE(sources.isEmpty());
    int count = 0;
    for (const QString& name : sources) {
        for (const Message& m : readMessages(QStringLiteral(TV_TRANSLATIONS_DIR "/") + name)) {
            const std::string where =
                (name + QStringLiteral(" ") + m.context + QStringLiteral(": ") + m.source).toStdString();
            ++count;
            EXPECT_TRUE(m.finished) << where;
            EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source)) << where;
            EXPECT_EQ(accelerators(m.translation), accelerators(m.source)) << where;
            EXPECT_EQ(afterTab(m.translation), afterTab(m.source)) << where;
            EXPECT_EQ(m.translation.endsWith(QStringLiteral("...")), m.source.endsWith(QStringLiteral("...")))
                << where;
            EXPECT_EQ(m.translation.count(QLatin1Char('|')), m.source.count(QLatin1Char('|'))) << where;
        }
    }
    EXPECT_GT(count, 0);
}

} // namespace
