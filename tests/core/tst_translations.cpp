// The localization tables against the code: every text the code looks up by its
// literal has a finished entry in each table, and the tables hold nothing
// unfinished, twice, or with placeholders that differ from their source.
// (Texts looked up through tables of the code — row titles, vocabulary — are
// covered by the tour in each language, which fails on every text it shows
// untranslated.)

#include "vocabulary/Vocabulary.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Keys of texts with a count carry this mark in front.
const QString PluralMark = u"#"_s;

// How many forms a count text has in a language (Qt's plural rules).
int formCount(const QString &table)
{
    const QString language = QFileInfo(table).completeBaseName().section(u'_', -1);
    if (language == u"ru"_s || language == u"uk"_s || language == u"pl"_s || language == u"cs"_s)
        return 3;
    if (language == u"ja"_s || language == u"zh"_s || language == u"ko"_s)
        return 1;
    return 2;
}

struct Message
{
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;  // a text with a count: its forms
    QStringList forms;
};

QList<Message> readTable(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"cannot read "_s + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message"_s) {
            messages.append(Message{});
            messages.last().numerus = xml.attributes().value(u"numerus"_s) == u"yes"_s;
        } else if (xml.name() == u"source"_s && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == u"translation"_s && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(u"type"_s).toString();
            if (!messages.last().numerus) {
                messages.last().translation = xml.readElementText();
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == u"numerusform"_s)
                    messages.last().forms.append(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            messages.last().translation = messages.last().forms.join(u'|');
        }
    }
    if (xml.hasError())
        *error = path + u": "_s + xml.errorString();
    return messages;
}

// The text of a C++ or QML string literal as written ("a\"b", \u2026, \n).
QString unescape(QStringView written)
{
    QString text;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != u'\\' || i + 1 >= written.size()) {
            text.append(c);
            continue;
        }
        const QChar next = written.at(++i);
        if (next == u'n')
            text.append(u'\n');
        else if (next == u'u' && i + 4 < written.size()) {
            text.append(QChar(written.mid(i + 1, 4).toUShort(nullptr, 16)));
            i += 4;
        } else
            text.append(next);
    }
    return text;
}

// Every key the code hands to the look-up as a literal: localizedText(…),
// AppContext.tr(…) in QML, the areas' tr(…) helpers and Helper::customString(…),
// with the file it was found in.
QMap<QString, QString> keysOfTheCode(const QString &root)
{
    static const QString literal =
        uR"re((?:u"(?:[^"\\]|\\.)*"\s*)+_s|QStringLiteral\("(?:[^"\\]|\\.)*"\)|"(?:[^"\\]|\\.)*")re"_s;
    static const QRegularExpression call(
        uR"re(\b(?:localizedText|tr|customString)\(\s*()re"_s + literal + uR"re()\s*[,)])re"_s);
    static const QRegularExpression piece(uR"re("((?:[^"\\]|\\.)*)")re"_s);
    // localizedPlural(one, many, n): the key is `many`, marked as a count text.
    static const QRegularExpression plural(
        uR"re(\blocalizedPlural\(\s*(?:)re"_s + literal + uR"re()\s*,\s*()re"_s + literal + uR"re()\s*,)re"_s);
    QMap<QString, QString> keys;
    const QStringList areas = {u"app"_s, u"core"_s, u"shell"_s, u"catalogue"_s, u"vehicle"_s,
                               u"board"_s, u"players"_s, u"clans"_s, u"achievements"_s,
                               u"feeds"_s};
    for (const QString &area : areas) {
        QDirIterator it(root + u'/' + area, {u"*.cpp"_s, u"*.h"_s, u"*.qml"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch &m : call.globalMatch(code)) {
                QString key;
                for (const QRegularExpressionMatch &p : piece.globalMatch(m.capturedView(1)))
                    key += unescape(p.capturedView(1));
                if (!keys.contains(key))
                    keys.insert(key, path.mid(root.size() + 1));
            }
            for (const QRegularExpressionMatch &m : plural.globalMatch(code)) {
                QString key;
                for (const QRegularExpressionMatch &p : piece.globalMatch(m.capturedView(1)))
                    key += unescape(p.capturedView(1));
                if (!keys.contains(PluralMark + key))
                    keys.insert(PluralMark + key, path.mid(root.size() + 1));
            }
        }
    }
    return keys;
}

// Sorting lets a translation reorder its placeholders but not drop or repeat one: "%1 of %2" and
// "%2: %1" both give %1, %2, while "%1 %1" differs from "%1".
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(u"%@|%[0-9]"_s);
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

QStringList tables()
{
    QStringList paths;
    QDirIterator it(QStringLiteral(IRONVALE_SOURCE_DIR "/resources/translations"),
                    {u"ironvale_*.ts"_s}, QDir::Files);
    while (it.hasNext())
        paths.append(it.next());
    // Directory order is not fixed; sorting keeps the rows in the same order on each run.
    paths.sort();
    return paths;
}

// One row a table.
void addTableRows()
{
    // Both table tests fetch this column by name, so it must stay "table".
    QTest::addColumn<QString>("table");
    for (const QString &path : tables())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void scannerFindsEveryFormOfLookUp();
    void everyTableIsFinishedAndSound_data();
    void everyTableIsFinishedAndSound();
    void everyLiteralOfTheCodeIsTranslated_data();
    void everyLiteralOfTheCodeIsTranslated();
    void wordsLookedUpThroughTablesAreTranslated_data();
    void wordsLookedUpThroughTablesAreTranslated();
};

// The scan itself, on a small tree with each form the code uses.
void TestTranslations::scannerFindsEveryFormOfLookUp()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(u"shell"_s));
    QFile cpp(root.filePath(u"shell/Sample.cpp"_s));
    QVERIFY(cpp.open(QIODevice::WriteOnly));
    cpp.write(R"cpp(setTitle(localizedText(u"Menu"_s));
auto a = tr(u"Loading\u2026"_s);
auto b = localizedText(u"Two "
                       u"pieces"_s);
auto c = localizedText(QStringLiteral("compare"));
auto d = Helper::customString(u"tanks"_s, localizer);
auto e = localizedText(u"Say \"hi\""_s).arg(x);
auto f = localizedText(title); // no literal: not a key
auto g = localizer.localizedPlural(u"%n battle"_s, u"%n battles"_s, n);
)cpp");
    cpp.close();
    QFile qml(root.filePath(u"shell/SampleView.qml"_s));
    QVERIFY(qml.open(QIODevice::WriteOnly));
    qml.write(R"qml(Text { text: AppContext.tr("Back") })qml");
    qml.close();

    const QStringList keys = keysOfTheCode(root.path()).keys();
    QCOMPARE(keys, (QStringList{PluralMark + u"%n battles"_s, u"Back"_s, u"Loading…"_s, u"Menu"_s,
                                u"Say \"hi\""_s, u"Two pieces"_s, u"compare"_s, u"tanks"_s}));
}

void TestTranslations::everyTableIsFinishedAndSound_data()
{
    addTableRows();
}

void TestTranslations::everyTableIsFinishedAndSound()
{
    QFETCH(QString, table);
    QString error;
    const QList<Message> messages = readTable(table, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    QSet<QString> seen;
    for (const Message &m : messages) {
        const QString quoted = u"\""_s + m.source + u"\""_s;
        if (!m.type.isEmpty())
            problems.append(quoted + u" is "_s + m.type);
        else if (m.numerus) {
            if (m.forms.size() != formCount(table))
                problems.append(quoted + u" has %1 forms of its count, not %2"_s.arg(m.forms.size()).arg(formCount(table)));
            for (const QString &form : m.forms) {
                if (form.isEmpty() || !form.contains(u"%n"_s))
                    problems.append(quoted + u" has a form without its count: \""_s + form + u'"');
                else if (placeholders(form) != placeholders(m.source))
                    problems.append(quoted + u" changes its placeholders: \""_s + form + u'"');
            }
        } else if (m.translation.isEmpty())
            problems.append(quoted + u" has no translation"_s);
        else if (placeholders(m.translation) != placeholders(m.source))
            problems.append(quoted + u" changes its placeholders: \""_s + m.translation + u'"');
        if (seen.contains(m.source))
            problems.append(quoted + u" is in the table twice"_s);
        seen.insert(m.source);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestTranslations::everyLiteralOfTheCodeIsTranslated_data()
{
    addTableRows();
}

void TestTranslations::everyLiteralOfTheCodeIsTranslated()
{
    QFETCH(QString, table);
    QString error;
    QSet<QString> finished;
    for (const Message &m : readTable(table, &error)) {
        // A text with a count is found only under its count key.
        if (m.type.isEmpty() && !m.translation.isEmpty())
            finished.insert(m.numerus ? PluralMark + m.source : m.source);
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QMap<QString, QString> keys = keysOfTheCode(QStringLiteral(IRONVALE_SOURCE_DIR));
    QVERIFY(keys.size() > 50); // the scan found the code
    QStringList missing;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        if (!finished.contains(it.key()))
            missing.append(u"\""_s + it.key() + u"\" ("_s + it.value() + u')');
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QFileInfo(table).fileName() + u" lacks:\n"_s + missing.join(u'\n')));
}

void TestTranslations::wordsLookedUpThroughTablesAreTranslated_data()
{
    addTableRows();
}

// What the code looks up by a value rather than a literal: the class titles of
// the vocabulary, the section keys the lists' answers group by, and the
// stand-ins for a feed item without title or summary.
void TestTranslations::wordsLookedUpThroughTablesAreTranslated()
{
    QFETCH(QString, table);
    QString error;
    QSet<QString> finished;
    for (const Message &m : readTable(table, &error)) {
        if (m.type.isEmpty() && !m.translation.isEmpty() && !m.numerus)
            finished.insert(m.source);
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList words{u"[No Title]"_s, u"[No Summary]"_s};
    for (const Vocabulary::VehicleClass &c : Vocabulary::vehicleClasses())
        words.append(c.title);
    // Sections of the guides, news, forums and achievements answers.
    words << u"tip"_s << u"guide"_s << u"video"_s << u"patch"_s << u"action"_s << u"Community"_s
          << u"battle"_s << u"epic"_s << u"special"_s << u"class"_s << u"memorial"_s << u"group"_s;
    QStringList missing;
    for (const QString &word : std::as_const(words)) {
        if (!finished.contains(word))
            missing.append(u'"' + word + u'"');
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QFileInfo(table).fileName() + u" lacks "_s + missing.join(u", "_s)));
}

// The class with Q_OBJECT is declared in this .cpp file, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
