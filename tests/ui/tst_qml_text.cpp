// Every QML view shows the texts it is given as plain text: a `Text` (or a type
// built on one) whose text is not a fixed text of our own — a literal, or a
// translation of a literal — sets `textFormat: Text.PlainText`, or is of a
// component whose root already does. Names and messages from a server then
// never draw pictures or links of their own making. Buttons, which cannot be
// told their text format, take fixed texts only.

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QtTest>

#include <private/qqmljsast_p.h>
#include <private/qqmljsengine_p.h>
#include <private/qqmljslexer_p.h>
#include <private/qqmljsparser_p.h>

using namespace Qt::StringLiterals;
using namespace QQmlJS;

namespace {

// The Qt Quick types that lay out a text and take a text format.
const QStringList FormattedTextTypes = {u"Text"_s, u"Label"_s, u"TextEdit"_s, u"TextArea"_s};
// The controls that draw their `text` through a label of their style.
const QStringList ButtonTypes = {u"Button"_s,      u"RoundButton"_s,  u"ToolButton"_s,
                                 u"TabButton"_s,   u"CheckBox"_s,     u"RadioButton"_s,
                                 u"Switch"_s,      u"DelayButton"_s,  u"ItemDelegate"_s,
                                 u"MenuItem"_s,    u"CheckDelegate"_s, u"RadioDelegate"_s,
                                 u"SwitchDelegate"_s, u"SwipeDelegate"_s};

// A binding as written (the syntax tree goes with its parser).
struct Binding
{
    bool present = false;
    bool fixed = false; // a text of our own
    QString source;
};

struct ObjectInfo
{
    QString type; // the last part of a qualified name ("Label" of "QQC2.Label")
    int line = 0;
    Binding text;
    Binding textFormat;
};

QString lastName(AST::UiQualifiedId *id)
{
    QString name;
    for (; id; id = id->next)
        name = id->name.toString();
    return name;
}

QString fullName(AST::UiQualifiedId *id)
{
    QStringList parts;
    for (; id; id = id->next)
        parts.append(id->name.toString());
    return parts.join(u'.');
}

AST::ExpressionNode *expressionOf(AST::Statement *statement)
{
    if (auto *expression = AST::cast<AST::ExpressionStatement *>(statement))
        return expression->expression;
    return nullptr;
}

bool isStringLiteral(AST::ExpressionNode *e)
{
    return AST::cast<AST::StringLiteral *>(e) != nullptr;
}

// A text of our own: a literal, a translation of a literal (qsTr, the context's
// tr), or a choice or join of such texts.
bool isFixedText(AST::ExpressionNode *e)
{
    if (!e)
        return false;
    if (auto *nested = AST::cast<AST::NestedExpression *>(e))
        return isFixedText(nested->expression);
    if (AST::cast<AST::StringLiteral *>(e) || AST::cast<AST::NumericLiteral *>(e))
        return true;
    if (auto *template_ = AST::cast<AST::TemplateLiteral *>(e))
        return !template_->expression && !template_->next;
    if (auto *choice = AST::cast<AST::ConditionalExpression *>(e))
        return isFixedText(choice->ok) && isFixedText(choice->ko);
    if (auto *binary = AST::cast<AST::BinaryExpression *>(e))
        return binary->op == QSOperator::Add && isFixedText(binary->left) && isFixedText(binary->right);
    if (auto *call = AST::cast<AST::CallExpression *>(e)) {
        bool translation = false;
        if (auto *function = AST::cast<AST::IdentifierExpression *>(call->base)) {
            translation = function->name == u"qsTr" || function->name == u"qsTrId"
                          || function->name == u"qsTranslate";
        } else if (auto *member = AST::cast<AST::FieldMemberExpression *>(call->base)) {
            auto *owner = AST::cast<AST::IdentifierExpression *>(member->base);
            translation = member->name == u"tr" && owner && owner->name == u"AppContext";
        }
        // The key is a literal; a count or a disambiguation after it picks a form of it.
        return translation && call->arguments && isStringLiteral(call->arguments->expression);
    }
    return false;
}

QString sourceOf(const QString &code, AST::Node *node)
{
    const SourceLocation first = node->firstSourceLocation();
    const SourceLocation last = node->lastSourceLocation();
    return code.mid(first.offset, last.offset + last.length - first.offset).simplified();
}

// One QML file, parsed: its root type and every object declared in it.
struct QmlFile
{
    QString path;
    QString component; // the type name the file defines
    QString error;
    QString rootType;
    ObjectInfo root;
    QList<ObjectInfo> objects;
};

class ObjectCollector
{
public:
    explicit ObjectCollector(const QString &code, QList<ObjectInfo> &objects)
        : m_code(code), m_objects(objects)
    {
    }

    void object(AST::UiQualifiedId *type, AST::UiObjectInitializer *initializer)
    {
        ObjectInfo info;
        info.type = lastName(type);
        info.line = int(type->identifierToken.startLine);
        const qsizetype index = m_objects.size();
        m_objects.append(info);
        if (!initializer)
            return;
        for (AST::UiObjectMemberList *it = initializer->members; it; it = it->next)
            member(index, it->member);
    }

    void member(qsizetype owner, AST::UiObjectMember *member)
    {
        if (auto *child = AST::cast<AST::UiObjectDefinition *>(member)) {
            object(child->qualifiedTypeNameId, child->initializer);
        } else if (auto *binding = AST::cast<AST::UiObjectBinding *>(member)) {
            object(binding->qualifiedTypeNameId, binding->initializer);
        } else if (auto *array = AST::cast<AST::UiArrayBinding *>(member)) {
            for (AST::UiArrayMemberList *it = array->members; it; it = it->next)
                this->member(owner, it->member);
        } else if (auto *script = AST::cast<AST::UiScriptBinding *>(member)) {
            const QString name = fullName(script->qualifiedId);
            Binding value{true, isFixedText(expressionOf(script->statement)),
                          sourceOf(m_code, script->statement)};
            if (name == u"text")
                m_objects[owner].text = value;
            else if (name == u"textFormat")
                m_objects[owner].textFormat = value;
        } else if (auto *property = AST::cast<AST::UiPublicMember *>(member)) {
            if (property->binding)
                this->member(owner, property->binding);
        } else if (auto *inline_ = AST::cast<AST::UiInlineComponent *>(member)) {
            if (inline_->component)
                object(inline_->component->qualifiedTypeNameId, inline_->component->initializer);
        }
    }

private:
    const QString &m_code;
    QList<ObjectInfo> &m_objects;
};

QmlFile parse(const QString &path, const QString &code)
{
    QmlFile file;
    file.path = path;
    file.component = QFileInfo(path).completeBaseName();
    Engine engine;
    Lexer lexer(&engine);
    lexer.setCode(code, 1, true);
    Parser parser(&engine);
    if (!parser.parse() || !parser.ast()) {
        file.error = u"%1: does not parse: %2"_s.arg(path, parser.errorMessage());
        return file;
    }
    ObjectCollector collector(code, file.objects);
    for (AST::UiObjectMemberList *it = parser.ast()->members; it; it = it->next) {
        if (auto *root = AST::cast<AST::UiObjectDefinition *>(it->member))
            collector.object(root->qualifiedTypeNameId, root->initializer);
    }
    if (!file.objects.isEmpty()) {
        file.root = file.objects.first();
        file.rootType = file.root.type;
    }
    return file;
}

bool setsPlainText(const ObjectInfo &object)
{
    return object.textFormat.source == u"Text.PlainText";
}

// What each component type defined by the files is built on: whether it lays
// out a text, and whether it is plain text unless told otherwise.
struct TypeTable
{
    QSet<QString> textTypes;
    QSet<QString> plainTypes;
    QSet<QString> buttonTypes;

    explicit TypeTable(const QList<QmlFile> &files)
    {
        for (const QString &type : FormattedTextTypes)
            textTypes.insert(type);
        for (const QString &type : ButtonTypes)
            buttonTypes.insert(type);
        // A component on a component on a Text: repeat until nothing is added.
        for (bool grew = true; grew;) {
            grew = false;
            for (const QmlFile &file : files) {
                if (file.rootType.isEmpty())
                    continue;
                if (textTypes.contains(file.rootType) && !textTypes.contains(file.component)) {
                    textTypes.insert(file.component);
                    grew = true;
                }
                if (buttonTypes.contains(file.rootType) && !buttonTypes.contains(file.component)) {
                    buttonTypes.insert(file.component);
                    grew = true;
                }
                const bool plain = setsPlainText(file.root)
                                   || (file.root.textFormat.source.isEmpty()
                                       && plainTypes.contains(file.rootType));
                if (plain && textTypes.contains(file.component) && !plainTypes.contains(file.component)) {
                    plainTypes.insert(file.component);
                    grew = true;
                }
            }
        }
    }
};

// The objects that may show a text from outside with rich text, one line each.
QStringList findings(const QList<QmlFile> &files)
{
    const TypeTable types(files);
    QStringList found;
    for (const QmlFile &file : files) {
        if (!file.error.isEmpty()) {
            found.append(file.error);
            continue;
        }
        for (qsizetype i = 0; i < file.objects.size(); ++i) {
            const ObjectInfo &object = file.objects.at(i);
            if (object.text.fixed)
                continue;
            const QString where = u"%1:%2: %3"_s.arg(file.path).arg(object.line).arg(object.type);
            const QString shown = object.text.present ? u" { text: %1 }"_s.arg(object.text.source)
                                                        : u" (its text is set elsewhere)"_s;
            if (types.buttonTypes.contains(object.type) && object.text.present) {
                found.append(where + shown + u" draws a text that is not fixed through its style's label"_s);
            } else if (types.textTypes.contains(object.type)) {
                // The root of a component built on a plain-text one inherits its format.
                const bool inherited = object.textFormat.source.isEmpty()
                                       && types.plainTypes.contains(object.type);
                if (!setsPlainText(object) && !inherited)
                    found.append(where + shown + u" lacks textFormat: Text.PlainText"_s);
            }
        }
    }
    return found;
}

QStringList findingsIn(const QList<QPair<QString, QString>> &sources)
{
    QList<QmlFile> files;
    for (const auto &[path, code] : sources)
        files.append(parse(path, code));
    return findings(files);
}

} // namespace

class TestQmlText : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void everyView();
};

// The check itself, on small views.
void TestQmlText::check_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("findings");

    const QString imports = u"import QtQuick\nimport QtQuick.Controls\n"_s;
    QTest::newRow("bound text, no format") << QString()
        << imports + u"Item { Text { text: model.name } }"_s << 1;
    QTest::newRow("bound text, plain") << QString()
        << imports + u"Item { Text { text: model.name; textFormat: Text.PlainText } }"_s << 0;
    QTest::newRow("bound text, rich") << QString()
        << imports + u"Item { Text { text: model.name; textFormat: Text.RichText } }"_s << 1;
    QTest::newRow("bound label in a delegate") << QString()
        << imports + u"ListView { delegate: Label { text: modelData } }"_s << 1;
    QTest::newRow("fixed texts") << QString()
        << imports + uR"(Column { Text { text: "\u2715" } Text { text: qsTr("Reset") }
                  Text { text: AppContext.tr("%n battles", "", 2) }
                  Text { text: busy ? AppContext.tr("Loading...") : "" } Button { text: qsTr("Go") } })"_s
        << 0;
    QTest::newRow("translation of a server's text") << QString()
        << imports + u"Item { Text { text: AppContext.tr(screen.title) } }"_s << 1;
    QTest::newRow("text set elsewhere") << QString()
        << imports + u"Item { property alias title: label.text; Text { id: label } }"_s << 1;
    QTest::newRow("bound button") << QString()
        << imports + u"Item { Button { text: screen.name } }"_s << 1;
    QTest::newRow("on a plain component") << u"import QtQuick\nText { textFormat: Text.PlainText }"_s
        << imports + u"Item { Caption { text: model.name } }"_s << 0;
    QTest::newRow("on a component without a format") << u"import QtQuick\nText { font.bold: true }"_s
        << imports + u"Item { Caption { text: model.name } }"_s << 2;
    QTest::newRow("a plain component told otherwise")
        << u"import QtQuick\nText { textFormat: Text.PlainText }"_s
        << imports + u"Item { Caption { text: model.name; textFormat: Text.StyledText } }"_s << 1;
}

void TestQmlText::check()
{
    QFETCH(QString, component);
    QFETCH(QString, view);
    QFETCH(int, findings);

    QList<QPair<QString, QString>> sources{{u"View.qml"_s, view}};
    if (!component.isEmpty())
        sources.append({u"Caption.qml"_s, component});
    const QStringList found = findingsIn(sources);
    QVERIFY2(found.size() == findings, qPrintable(found.join(u'\n')));
}

// Every view of the program.
void TestQmlText::everyView()
{
    const QString root = QStringLiteral(IRONVALE_SOURCE_DIR);
    QList<QPair<QString, QString>> sources;
    QDirIterator it(root, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(root).relativeFilePath(path);
        // Build folders hold copies of the views; tests hold none of their own.
        if (relative.startsWith(u"build") || relative.startsWith(u"tests/") || relative.startsWith(u'.'))
            continue;
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        sources.append({relative, QString::fromUtf8(file.readAll())});
    }
    QVERIFY2(sources.size() > 40, qPrintable(u"only %1 views found under %2"_s.arg(sources.size()).arg(root)));
    const QStringList found = findingsIn(sources);
    for (const QString &finding : found)
        qWarning("%s", qPrintable(finding));
    QVERIFY2(found.isEmpty(), qPrintable(u"%1 texts may show rich text (listed above)"_s.arg(found.size())));
}

QTEST_GUILESS_MAIN(TestQmlText)
#include "tst_qml_text.moc"
