// The profile screen's collaborators on their own: the loader's request
// endings and the overlay, a column's module and shell pickers, and the item
// models of the characteristics and the notes.
#include "ModuleChoice.h"
#include "ProfileColumn.h"
#include "ProfileLoader.h"
#include "ProfileSectionsModel.h"
#include "VehicleFixtures.h"
#include "VehicleNotes.h"
#include "VehicleNotesModel.h"

#include "TestServices.h"
#include "json/Json.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Read from disk again at each call, so a test can change its record without touching another's.
UnitRecord alpha() { return vehicleFixture(u"alpha_record.json"_s); }

// A record whose tree holds only the given entries (in that order).
UnitRecord withTree(const QList<QJsonObject> &entries)
{
    UnitRecord record = alpha();
    QJsonObject core = record[u"Core"_s].toObject();
    QJsonObject tree;
    // Each entry is filed under its own module_id as text, so of two entries with one id only the
    // later would stay. The object keeps its keys sorted, so ids given in rising order come back
    // in that order.
    for (const QJsonObject &entry : entries)
        tree.insert(Json::text(entry.value(u"module_id"_s)), entry);
    // toObject() handed out a copy, so the new tree has to go back into core and core back into
    // the record; without both steps the record would keep its old tree.
    core[u"modules_tree"_s] = tree;
    record[u"Core"_s] = core;
    return record;
}

QJsonObject entry(int id, const QString &type, const QString &name, bool isDefault)
{
    return {{u"module_id"_s, id}, {u"type"_s, type}, {u"name"_s, name}, {u"is_default"_s, isDefault}};
}

} // namespace

class TstProfileParts : public QObject
{
    Q_OBJECT
private slots:
    void loaderEndingsDismissTheOverlay_data();
    void loaderEndingsDismissTheOverlay();
    void loaderAppliesOnlyTheLatestAnswerOfAColumn();
    void recordFileFollowsTheLanguage_data();
    void recordFileFollowsTheLanguage();
    void moduleChoiceDefaults();
    void moduleChoiceShells();
    void columnForTheView();
    void sectionsModel();
    void notesModel();
};

// QtTest finds this by its _data suffix and runs loaderEndingsDismissTheOverlay() once for each
// row.
void TstProfileParts::loaderEndingsDismissTheOverlay_data()
{
    QTest::addColumn<QString>("ending");
    // The row's name is also its value, so a failure names the ending. The test compares these
    // exact strings, and one it doesn't know would fall through to the last branch, which deletes
    // the loader.
    for (const char *ending : {"answer", "api error", "no profile", "failure", "superseded answer",
                               "superseded failure", "loader gone"})
        QTest::newRow(ending) << QString::fromLatin1(ending);
}

// The catalogue leaves its overlay up until the profile answers; it blocks the
// whole window, so every way a profile request can end takes it down.
void TstProfileParts::loaderEndingsDismissTheOverlay()
{
    QFETCH(QString, ending);
    TestServices ts;
    // On the heap because the "loader gone" row deletes it halfway; the other rows delete it at
    // the end.
    auto *loader = new ProfileLoader(ts.services);
    QSignalSpy arrived(loader, &ProfileLoader::profileArrived);
    QSignalSpy failed(loader, &ProfileLoader::profileFailed);
    loader->requestProfile(1, alpha(), {}, u"1001"_s);
    // A second request for the same column makes request 0 the older one, so the branches below
    // that answer index 0 are then answering a superseded request.
    if (ending.startsWith(u"superseded"_s))
        loader->requestProfile(1, alpha(), {}, u"1001"_s);
    // Shown after the requests are sent, so that the check below sees the effect of the ending and
    // not of the sending.
    ts.overlay.show(u"Alpha Loading..."_s);

    if (ending == u"answer"_s)
        ts.http.respond(0, vehicleFixture(u"alpha_profile.json"_s));
    else if (ending == u"api error"_s)
        ts.http.respondApiError(0);
    else if (ending == u"no profile"_s)
        ts.http.respond(0, QJsonObject{{u"data"_s, QJsonObject{{u"1001"_s, QJsonValue::Null}}}});
    else if (ending == u"failure"_s)
        ts.http.fail(0);
    else if (ending == u"superseded answer"_s)
        ts.http.respond(0, vehicleFixture(u"alpha_profile.json"_s));
    else if (ending == u"superseded failure"_s)
        ts.http.fail(0);
    else
        delete loader;
    // Checked without any wait: the overlay must be down by the time the answer, the failure or
    // the destructor has returned.
    QVERIFY(!ts.overlay.isVisible());

    if (ending.startsWith(u"superseded"_s)) {
        // Nothing of the older request reaches the screen.
        QCOMPARE(arrived.size(), 0);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(loader->profileRequestsInFlight(), 1);
    }
    if (ending == u"loader gone"_s) {
        // The late answer still goes on to the notes and the file.
        ts.http.respond(0, vehicleFixture(u"alpha_profile.json"_s));
        // The notes request has to be waiting by now, as its index is used in the next step.
        QVERIFY(ts.http.pendingIndex(u"getWiki.php"_s) >= 0);
        ts.http.respond(ts.http.pendingIndex(u"getWiki.php"_s), vehicleFixture(u"wiki.json"_s));
        // Lets pending cache writes finish, or exists() could look before the file is there.
        ts.cache.waitForWrites();
        QVERIFY(ts.cache.exists(u"1001top.dat"_s));
        // The loader is already deleted here, so the count and the delete below must not be
        // reached.
        return;
    }
    // A request leaves the count whichever way it ended; the superseded rows still have the newer
    // one open, hence 1.
    QCOMPARE(loader->profileRequestsInFlight(), ending.startsWith(u"superseded"_s) ? 1 : 0);
    delete loader;
}

void TstProfileParts::recordFileFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("otherFile");
    // English keeps the file name of earlier versions.
    QTest::newRow("English") << QString() << u"1001top.dat"_s << u"1001top_ru.dat"_s;
    QTest::newRow("Russian") << u"ru"_s << u"1001top_ru.dat"_s << u"1001top.dat"_s;
}

// The record holds module names in the language it was asked in: each
// language keeps its own file, so a Russian profile never shows the English
// names stored by an English run.
void TstProfileParts::recordFileFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QString, otherFile);
    TestServices ts;
    if (!language.isEmpty())
        QVERIFY(ts.localizer.loadLanguage(language));
    auto *loader = new ProfileLoader(ts.services);
    QCOMPARE(QFileInfo(loader->filePath(u"1001"_s)).fileName(), file);
    loader->requestProfile(1, alpha(), {}, u"1001"_s);
    delete loader;
    // The late answer goes on to the notes and the file of the language.
    ts.http.respond(0, vehicleFixture(u"alpha_profile.json"_s));
    ts.http.respond(ts.http.pendingIndex(u"getWiki.php"_s), vehicleFixture(u"wiki.json"_s));
    ts.cache.waitForWrites();
    QVERIFY(ts.cache.exists(file));
    QVERIFY(!ts.cache.exists(otherFile));
}

void TstProfileParts::loaderAppliesOnlyTheLatestAnswerOfAColumn()
{
    TestServices ts;
    ProfileLoader loader(ts.services);
    QSignalSpy arrived(&loader, &ProfileLoader::profileArrived);
    ProfileLoader::ModuleIds gun;
    gun[size_t(ModuleKind::Gun)] = u"12"_s;
    loader.requestProfile(1, alpha(), {}, u"1001"_s);
    loader.requestProfile(2, alpha(), {}, u"1001"_s); // the other column's request stays current
    loader.requestProfile(1, alpha(), gun, u"1001"_s);
    // Requests 0 and 2 are both column 1's and differ in the gun: none chosen, then 12.
    QCOMPARE(ts.http.at(0).param(u"gun_id"_s), u""_s);
    QCOMPARE(ts.http.at(2).param(u"gun_id"_s), u"12"_s);

    // The answers come as 2, 0, 1. Request 2 is column 1's latest and is applied, 0 is column 1's
    // older one, and 1 is column 2's only request, so two signals arrive, for column 1 and then
    // column 2.
    ts.http.respond(2, vehicleFixture(u"alpha_profile.json"_s));
    ts.http.respond(0, vehicleFixture(u"alpha_profile.json"_s)); // late, dropped
    ts.http.respond(1, vehicleFixture(u"alpha_profile.json"_s));
    QCOMPARE(arrived.size(), 2);
    QCOMPARE(arrived.at(0).at(0).toInt(), 1);
    QCOMPARE(arrived.at(1).at(0).toInt(), 2);
    // The dropped answer has to be counted off too, or this would stay at 1.
    QCOMPARE(loader.profileRequestsInFlight(), 0);
}

void TstProfileParts::moduleChoiceDefaults()
{
    // Three cases in one tree: two guns, 11 and 13, both marked default, a radio without a
    // default, and no turret at all.
    const UnitRecord record = withTree({entry(11, u"vehicleGun"_s, u"G1"_s, true),
                                        entry(12, u"vehicleGun"_s, u"G2"_s, false),
                                        entry(13, u"vehicleGun"_s, u"G3"_s, true),
                                        entry(51, u"vehicleRadio"_s, u"R1"_s, false)});
    ModuleChoice choice;
    QVERIFY(!choice.hasList(ModuleKind::Gun));
    // The 2 matches the two default guns; the radio without a default gives 0, and so does the gun
    // once the flag is cleared.
    QCOMPARE(choice.rebuild(ModuleKind::Gun, record), 2);
    // The later default wins, titles the button and shows the first shell.
    QCOMPARE(choice.chosen(ModuleKind::Gun), u"13"_s);
    QCOMPARE(choice.moduleButton(ModuleKind::Gun).title, u"G3"_s);
    QCOMPARE(choice.listItems(ModuleKind::Gun), (QStringList{u"G1"_s, u"G2"_s, u"G3"_s}));
    QVERIFY(choice.ammoButton(1).selected);
    // No default radio: none chosen.
    QCOMPARE(choice.rebuild(ModuleKind::Radio, record), 0);
    QVERIFY(choice.chosen(ModuleKind::Radio).isNull());
    // No turret entries: the vehicle stands as its only turret, which is no module.
    choice.rebuild(ModuleKind::Turret, record);
    QCOMPARE(choice.listItems(ModuleKind::Turret), QStringList{u"Alpha Mk. I"_s});
    QCOMPARE(choice.moduleButton(ModuleKind::Turret).title, u"Alpha Mk. I"_s);
    QVERIFY(choice.moduleIdAt(ModuleKind::Turret, 0).isNull());
    // Row 1 of G1, G2, G3 is module 12; row 3 is one past the end and gives a null id.
    QCOMPARE(choice.moduleIdAt(ModuleKind::Gun, 1), u"12"_s);
    QVERIFY(choice.moduleIdAt(ModuleKind::Gun, 3).isNull());
    // Asks by the tree's type name instead of by ModuleKind; a type with nothing chosen gives
    // null.
    QCOMPARE(choice.chosenOfType(u"vehicleGun"_s), u"13"_s);
    QVERIFY(choice.chosenOfType(u"vehicleHull"_s).isNull());

    // Once the flag is cleared a rebuild keeps the choice.
    choice.setRunDefaultModule(false);
    // 12 is not a default, so a rebuild that still applied the defaults would show up as 13.
    choice.choose(ModuleKind::Gun, u"12"_s);
    QCOMPARE(choice.rebuild(ModuleKind::Gun, record), 0);
    QCOMPARE(choice.chosen(ModuleKind::Gun), u"12"_s);
}

void TstProfileParts::moduleChoiceShells()
{
    ModuleChoice choice;
    for (int k = 1; k <= 3; ++k)
        QVERIFY(!choice.ammoButton(k).visible);
    choice.showShells({u"Shells_AP.png"_s, u"Shells_HE.png"_s, u"Shells_HEAT.png"_s}, 0);
    choice.pressShell(3);
    // Buttons count from 1 and ammoIndex() from 0, so button 3 gives index 2.
    QCOMPARE(choice.ammoIndex(), 2);
    QVERIFY(!choice.ammoButton(1).selected);
    QVERIFY(choice.ammoButton(3).selected);
    // A gun with two shells shows its first; the third button keeps its look
    // but loses the mark.
    choice.showShells({u"Shells_AP.png"_s, u"Shells_APCR.png"_s}, 0);
    // The index must not stay at 2, which would point past the end of a list of two shells.
    QCOMPARE(choice.ammoIndex(), 0);
    QVERIFY(choice.ammoButton(1).selected);
    QVERIFY(!choice.ammoButton(3).selected);
    QCOMPARE(choice.ammoButton(2).image, u"Shells_APCR.png"_s);
    QVERIFY(choice.ammoButton(3).visible);
    choice.pressShell(4); // no such button
    QCOMPARE(choice.ammoIndex(), 0);
    // The turret button after a fill.
    choice.setHasTurret(false);
    QVERIFY(!choice.moduleButton(ModuleKind::Turret).enabled);
    QCOMPARE(choice.turretImageOpacity(), 0.3);
    choice.setHasTurret(true);
    // Having a turret brings the image from 0.3 back to full opacity but doesn't enable the
    // button.
    QVERIFY(!choice.moduleButton(ModuleKind::Turret).enabled);
    QCOMPARE(choice.turretImageOpacity(), 1.0);
}

void TstProfileParts::columnForTheView()
{
    ProfileColumn column(1);
    QSignalSpy changed(&column, &ProfileColumn::changed);
    column.setUnit(alpha());
    column.modules().setHasTurret(false);
    const QVariantList buttons = column.moduleButtonsForView();
    QCOMPARE(buttons.size(), ModuleKindCount);
    // Every button shows its kind's image; only the turret's is dimmed.
    QCOMPARE(buttons.at(int(ModuleKind::Chassis)).value<ButtonState>().image, u"Engine1Img.png"_s);
    const QVariantList opacities = column.moduleImageOpacities();
    QCOMPARE(opacities.at(int(ModuleKind::Turret)).toReal(), 0.3);
    QCOMPARE(opacities.at(int(ModuleKind::Gun)).toReal(), 1.0);
    QCOMPARE(column.shellButtonsForView().size(), 3);

    // The working copy becomes the record with what a load put in.
    QVERIFY(!column.workingCopy());
    column.commit(Unit::Wiki, QJsonArray{QJsonObject{{u"text"_s, u"x"_s}}});
    QVERIFY(column.workingCopy());
    QCOMPARE(Unit::wiki(column.unit()).size(), 1);
    QCOMPARE(column.notesId(), u"1001"_s);

    column.fillHeader(u"http://content.example/images/Icons/"_s, [](const QString &key) -> QString { return u"<"_s + key + u">"_s; });
    QCOMPARE(column.title().text, u"Alpha Mk. I"_s);
    // The class title of the vocabulary, through the table.
    QCOMPARE(column.type().text, u"<Medium Tank>"_s);
    QVERIFY(changed.size() >= 1);
}

void TstProfileParts::sectionsModel()
{
    ProfileSectionsModel model;
    // The tester watches the model for as long as it lives and turns a breach of the item model
    // rules, such as a bad index or a wrong signal, into a test failure.
    QAbstractItemModelTester sectionsTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), VehicleTable::SectionCount);
    QCOMPARE(model.data(model.index(1), ProfileSectionsModel::NameRole).toString(), u"GUNS_View"_s);
    // Section 0 belongs to no module kind and says so with -1; section 2 is the turret's.
    QCOMPARE(model.data(model.index(0), ProfileSectionsModel::KindRole).toInt(), -1);
    QCOMPARE(model.data(model.index(2), ProfileSectionsModel::KindRole).toInt(), int(ModuleKind::Turret));
    QCOMPARE(model.roleNames().value(ProfileSectionsModel::RowsRole), QByteArray("rows"));

    int rowCount = 0;
    for (int s = 0; s < VehicleTable::SectionCount; ++s) {
        // The rows are a model of their own inside each section. value() gives null if the variant
        // holds another type, so the check has to come before the pointer is used.
        auto *rows = model.data(model.index(s), ProfileSectionsModel::RowsRole).value<ProfileRowsModel *>();
        QVERIFY(rows);
        QAbstractItemModelTester rowsTester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        rowCount += rows->rowCount();
    }
    QCOMPARE(rowCount, 48);

    // A value change tells only its row, for its column's role.
    ProfileRowsModel *guns = model.rows(VehicleTable::Section::Guns);
    QAbstractItemModelTester gunsTester(guns, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(guns, &QAbstractItemModel::dataChanged);
    // Looked up by name, so the test holds wherever the row stands in its section.
    const int caliber = guns->rowOf(u"gunCaliber"_s);
    model.setText(2, u"gunCaliber"_s, u"85 mm"_s);
    QCOMPARE(changed.size(), 1);
    // dataChanged carries the first index, the last index and the roles, so argument 0 gives the
    // row and argument 2 the roles.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), caliber);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{ProfileRowsModel::Value2Role});
    QCOMPARE(guns->data(guns->index(caliber), ProfileRowsModel::Value2Role).value<LabelState>().text,
             u"85 mm"_s);
    model.setText(2, u"gunCaliber"_s, u"85 mm"_s); // unchanged: no signal
    model.setText(1, u"NoSuchRow"_s, u"1"_s);      // no such row: nothing
    QCOMPARE(changed.size(), 1);
    model.setColor(2, u"gunCaliber"_s, QColor(Qt::green));
    QCOMPARE(model.value(2, u"gunCaliber"_s).color, QColor(Qt::green));
    // Setting the colour left the text alone.
    QCOMPARE(model.texts(2).value(u"gunCaliber"_s), u"85 mm"_s);
    // Rows without a value are listed too: column 1 was never given one, since its only setText()
    // named an unknown row, and it still has all 48.
    QCOMPARE(model.texts(1).size(), 48);

    // The marks around the key prove that the function's answer is used. The row Speed asks for
    // its title by a longer key, not by its own name.
    model.setTitles([](const QString &key) -> QString { return u"«"_s + key + u"»"_s; });
    QCOMPARE(model.title(u"Speed"_s), u"«Top speed/reverse (km/h)»"_s);
    model.clearColumn(2);
    QVERIFY(model.value(2, u"gunCaliber"_s).text.isEmpty());

    // A new layout moves every section.
    QSignalSpy moved(&model, &QAbstractItemModel::dataChanged);
    model.setFrames(TankLayout::phone(375, 667, 44, TankLayout::ownHeights(false)));
    // One signal covers all the sections, and setting equal frames again below adds none.
    QCOMPARE(moved.size(), 1);
    QCOMPARE(model.data(model.index(0), ProfileSectionsModel::FrameRole).toRectF().width(), 375.0);
    model.setFrames(TankLayout::phone(375, 667, 44, TankLayout::ownHeights(false)));
    QCOMPARE(moved.size(), 1);
}

void TstProfileParts::notesModel()
{
    VehicleNotesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QString hundred(100, u'x');
    model.setNotes({QJsonObject{{u"text"_s, hundred}},
                    QJsonObject{{u"text"_s, u"side"_s}, {u"img"_s, u"http://content.example/a.jpg"_s}}});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0), VehicleNotesModel::HeightRole).toInt(), 60); // phone lines
    // The picture decides the height: four letters with one take 280, a hundred letters without
    // take 60.
    QCOMPARE(model.data(model.index(1), VehicleNotesModel::HeightRole).toInt(), 280);
    QCOMPARE(model.data(model.index(1), VehicleNotesModel::CellRole).value<ShowCell>().icon2.url,
             QUrl(u"http://content.example/a.jpg"_s));
    // There is no row 5 in a list of two notes, and the answer is still 20.
    QCOMPARE(model.countChars(5), 20);

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.setLayout(true, 1024);
    // Both rows change their height but are told in a single signal.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.countChars(0), 20);  // one tablet line
    // Twice the 280 that the same note had in the phone layout.
    QCOMPARE(model.countChars(1), 560);
    model.setTextSize(0, 30);
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().at(0).toModelIndex().row(), 0);
    QCOMPARE(model.cell(0).textBig1.fontSize, 30.0);
    // A new list forgets the zoom.
    model.setNotes({QJsonObject{{u"text"_s, u"again"_s}}});
    // Row 0 again, so a size of 30 remembered by row number would show here.
    QCOMPARE(model.cell(0).textBig1.fontSize, VehicleNotes::NoteFontSize);
    model.setNotes({});
    QCOMPARE(model.rowCount(), 0);
}

// The class with Q_OBJECT is declared in this .cpp, so its .moc has to be included below; without
// it the meta-object code would be missing at link time.
QTEST_MAIN(TstProfileParts)
#include "tst_profileparts.moc"
