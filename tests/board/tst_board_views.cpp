// The board's view drawn offscreen on a phone and a tablet: what a user taps
// (a module button, move and remove, the penetration segment and its chips)
// and what the board then shows, without a QML warning.
#include "BoardFixtures.h"

#include "ViewHarness.h"
#include "services/AppContext.h"
#include "services/MenuPresenter.h"

#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Ironvale_CorePlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Ironvale_BoardPlugin)

using namespace Qt::StringLiterals;

namespace {

// By object name, through the visual tree (a Repeater's items have no QObject parent).
QQuickItem *find(QQuickItem *from, const QString &name)
{
    if (from->objectName() == name)
        return from;
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = find(child, name))
            return found;
    }
    return nullptr;
}

QQuickItem *item(QQuickView &view, const QString &name)
{
    return find(view.rootObject(), name);
}

QString textOf(QQuickView &view, const QString &name)
{
    QQuickItem *i = item(view, name);
    return i ? i->property("text").toString() : u"<no %1>"_s.arg(name);
}

bool tap(QQuickView &view, const QString &name)
{
    QQuickItem *i = item(view, name);
    if (!i || !i->isVisible())
        return false;
    const QPointF centre = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(30);
    return true;
}

// The first text shown inside an item.
QQuickItem *textInside(QQuickItem *from)
{
    for (QQuickItem *child : from->childItems()) {
        if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty())
            return child;
        if (QQuickItem *found = textInside(child))
            return found;
    }
    return nullptr;
}

// Chips `prefix`0, 1, …: each shows its whole text inside itself, clear of the next.
QString chipsOverlap(QQuickView &view, const QString &prefix)
{
    for (int i = 0;; ++i) {
        QQuickItem *chip = item(view, prefix + QString::number(i));
        if (!chip)
            return i > 0 ? QString() : u"no "_s + prefix + u"0"_s;
        QQuickItem *text = textInside(chip);
        if (!text)
            continue;
        // What the text needs, drawn from its left edge (a text narrower than that
        // is cut short or runs past its box).
        const qreal needed = text->implicitWidth();
        const qreal textRight = text->mapToScene(QPointF(needed, 0)).x();
        const qreal chipRight = chip->mapToScene(QPointF(chip->width(), 0)).x();
        if (text->width() < needed - 0.5 || textRight > chipRight + 0.5)
            return u"%1%2: its text \"%3\" does not fit"_s.arg(prefix).arg(i).arg(text->property("text").toString());
        if (QQuickItem *next = item(view, prefix + QString::number(i + 1))) {
            if (next->mapToScene(QPointF(0, 0)).x() < chipRight - 0.5
                && qAbs(next->mapToScene(QPointF(0, 0)).y() - chip->mapToScene(QPointF(0, 0)).y()) < 1)
                return u"%1%2 covers %1%3"_s.arg(prefix).arg(i + 1).arg(i);
        }
    }
}

} // namespace

class TstBoardViews : public QObject
{
    Q_OBJECT
    ViewHarness harness;

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() { harness.warnings.clear(); }

    void board_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("board-phone") << QSize(390, 800);
        QTest::newRow("board-tablet") << QSize(1024, 768);
    }

    void board()
    {
        QFETCH(QSize, size);
        ThreeEntryBoard f;
        f.ts.device.setScreenSize(size.width(), size.height() - 44);
        AppContext context(&f.ts.services);
        const auto view = harness.show(f.board, size, &context);
        f.answerAll();
        ViewHarness::settle(*view, QString::fromLatin1(QTest::currentDataTag()));

        // What the board shows: names, setups, the best value and a change.
        QCOMPARE(textOf(*view, u"entryName_0"_s), u"Alpha"_s);
        QCOMPARE(textOf(*view, u"entrySetup_1"_s), u"G2"_s);
        QQuickItem *rate = item(*view, u"value_gunRateOfFire_1"_s);
        QVERIFY(rate);
        QCOMPARE(rate->property("text").toString(), u"11 r/m"_s);
        QCOMPARE(rate->property("color").value<QColor>(), QColor(0, 255, 0));
        QCOMPARE(item(*view, u"value_gunRateOfFire_0"_s)->property("color").value<QColor>(), QColor(Qt::white));
        QCOMPARE(textOf(*view, u"change_gunRateOfFire_1"_s), u"+3.5"_s);
        QVERIFY(!item(*view, u"change_gunRateOfFire_0"_s)->isVisible());

        // The first entry's gun button opens its list; a pick asks for that setup.
        QVERIFY(tap(*view, u"moduleButton_0_0"_s));
        QVERIFY(f.ts.menus.isOpen());
        f.ts.menus.choose(2);
        QCOMPARE(f.ts.http.last().param(u"gun_id"_s), u"13"_s);
        f.answerAll();
        QTest::qWait(30);
        QCOMPARE(textOf(*view, u"entrySetup_0"_s), u"G3"_s);

        // The symbol buttons are named by their words, shown when the pointer rests on them.
        {
            QQuickItem *remove = item(*view, u"removeButton_0"_s);
            QQuickItem *area = nullptr;
            for (QQuickItem *child : remove->childItems())
                if (child->property("toolTip").isValid())
                    area = child;
            QVERIFY(area);
            QCOMPARE(area->property("name").toString(), u"Remove"_s);
            QCOMPARE(area->property("toolTip").toString(), u"Remove"_s);
            QTest::mouseMove(view.get(), remove->mapToScene(QPointF(remove->width() / 2, remove->height() / 2)).toPoint());
            const auto tipShown = [&] {
                for (QObject *o : area->findChildren<QObject *>())
                    if (o->inherits("QQuickToolTip") && o->property("text").toString() == u"Remove"_s)
                        return true;
                return false;
            };
            QTRY_VERIFY2(tipShown(), qPrintable(u"hovered %1"_s.arg(area->property("containsMouse").toBool())));
            QTest::mouseMove(view.get(), QPoint(1, 1));
        }

        // A name shown is copied with a right click, through the system services.
        {
            QQuickItem *copy = item(*view, u"copyName_1"_s);
            QVERIFY(copy);
            const int before = int(f.ts.system.clipboard.size());
            QTest::mouseClick(view.get(), Qt::RightButton, {},
                              copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2)).toPoint());
            QCOMPARE(f.ts.system.clipboard.size(), before + 1);
            QCOMPARE(f.ts.system.clipboard.last().first, textOf(*view, u"entryName_1"_s));
        }

        // Move the G2 entry first, then remove the last one.
        QVERIFY(tap(*view, u"moveLeft_1"_s));
        QCOMPARE(textOf(*view, u"entrySetup_0"_s), u"G2"_s);
        QVERIFY(tap(*view, u"removeButton_0"_s));
        QCOMPARE(f.board->count(), 2);
        QCOMPARE(textOf(*view, u"entrySetup_0"_s), u"G3"_s);
        QCOMPARE(textOf(*view, u"entryName_1"_s), u"Bravo"_s);

        // The penetration segment: Bravo shoots at Alpha.
        QVERIFY(tap(*view, u"segment_1"_s));
        QVERIFY(item(*view, u"penetrationView"_s)->isVisible());
        QVERIFY(tap(*view, u"attackerChip_1"_s));
        QCOMPARE(f.board->penetration()->attacker(), 1);
        QVERIFY(textOf(*view, u"penetrationCaption"_s).contains(u"2. Bravo"_s));
        const QList<QList<double>> chances = f.board->penetration()->chances();
        QCOMPARE(textOf(*view, u"penetrationCell_0_0"_s), Penetration::percentText(chances.at(0).at(0)));
        QCOMPARE(textOf(*view, u"penetrationCell_2_2"_s), Penetration::percentText(chances.at(2).at(2)));
        // Module names are shown whole (on two lines if need be).
        for (int k = 0; k < 5; ++k) {
            if (QQuickItem *button = item(*view, u"moduleButton_0_%1"_s.arg(k))) {
                QQuickItem *text = textInside(button);
                QVERIFY(text);
                QVERIFY2(!text->property("truncated").toBool(), qPrintable(text->property("text").toString()));
            }
        }
        // The shell chips show their words ("AP", "HE") beside their pictures, none under the next.
        const QString overlap = chipsOverlap(*view, u"shellChip_"_s);
        QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
        ViewHarness::settle(*view, QString::fromLatin1(QTest::currentDataTag()) + u"-penetration"_s);
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }

    void emptyBoard()
    {
        TestServices ts;
        auto *board = new ComparisonBoardScreen(ts.services);
        ts.navigator.setRoot(0, board);
        const auto view = harness.show(board, QSize(390, 800));
        ViewHarness::settle(*view, u"board-empty"_s);
        QVERIFY(item(*view, u"boardHint"_s)->isVisible());
        QVERIFY(textOf(*view, u"boardHint"_s).contains(u"empty"_s));
        QVERIFY(item(*view, u"addVehicleButton"_s)->isEnabled());
        QVERIFY2(harness.warnings.isEmpty(), qPrintable(harness.warnings.join(u'\n')));
    }
};

QTEST_MAIN(TstBoardViews)
#include "tst_board_views.moc"
