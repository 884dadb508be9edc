// The board's table: fills, best marks, changes from stock, penetration, and
// what the view and the share forms read.
#include "ComparisonBoardScreen.h"

#include "BoardRules.h"
#include "UnitRecord.h"
#include "VehicleComparison.h"
#include "json/Json.h"
#include "vocabulary/Helper.h"
#include "vocabulary/Vocabulary.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

const QString SectionTitles[VehicleTable::SectionCount] = {u"Vehicle"_s, u"Gun"_s,     u"Turret"_s,
                                                           u"Engine"_s,  u"Chassis"_s, u"Radio"_s};

// The short word of a shell type.
QString shellWord(const QString &type)
{
    if (type == u"ARMOR_PIERCING"_s)
        return u"AP"_s;
    if (type == u"ARMOR_PIERCING_CR"_s)
        return u"APCR"_s;
    if (type == u"HIGH_EXPLOSIVE"_s)
        return u"HE"_s;
    if (type == u"HOLLOW_CHARGE"_s)
        return u"HEAT"_s;
    return type;
}

} // namespace

bool ComparisonBoardScreen::ready(const Entry &entry) const
{
    return !entry.core.isEmpty() && entry.profile.isObject();
}

bool ComparisonBoardScreen::isReady(int entry) const
{
    return entry >= 0 && entry < count() && ready(m_entries.at(entry));
}

QString ComparisonBoardScreen::problem(int entry) const
{
    return entry >= 0 && entry < count() ? m_entries.at(entry).problem : QString();
}

QJsonValue ComparisonBoardScreen::stockProfile(const Entry &entry) const
{
    return m_stock.value(entry.choice.tankId, QJsonValue(QJsonValue::Undefined));
}

QString ComparisonBoardScreen::entryName(int entry) const
{
    if (entry < 0 || entry >= count())
        return {};
    const Entry &e = m_entries.at(entry);
    const QString name = Json::text(e.core.value(u"short_name"_s));
    return name.isEmpty() ? e.choice.tankId : name;
}

QString ComparisonBoardScreen::moduleTitle(int entry, ModuleKind kind) const
{
    if (entry < 0 || entry >= count())
        return {};
    const Entry &e = m_entries.at(entry);
    const QString id = chosenId(e, kind);
    for (const ModuleEntry &module : e.modules[size_t(kind)]) {
        if (Json::text(module.value(u"module_id"_s)) == id)
            return Json::text(module.value(u"name"_s));
    }
    // A vehicle without turret entries stands for its own turret.
    return kind == ModuleKind::Turret ? Json::text(e.core.value(u"name"_s)) : QString();
}

QStringList ComparisonBoardScreen::moduleNames(int entry, ModuleKind kind) const
{
    QStringList names;
    if (entry >= 0 && entry < count()) {
        for (const ModuleEntry &module : m_entries.at(entry).modules[size_t(kind)])
            names.append(Json::text(module.value(u"name"_s)));
    }
    return names;
}

QString ComparisonBoardScreen::setupText(int entry) const
{
    if (entry < 0 || entry >= count())
        return {};
    const Entry &e = m_entries.at(entry);
    QStringList changed;
    for (const ModuleKindInfo &k : ModuleTree::kinds()) {
        if (!e.choice.modules[size_t(k.kind)].isNull())
            changed.append(moduleTitle(entry, k.kind));
    }
    return changed.isEmpty() ? localizedText(u"Stock"_s) : changed.join(u", "_s);
}

void ComparisonBoardScreen::rebuild()
{
    fixPenetrationPair();
    m_fills.clear();
    const auto tr = [this](const QString &key) { return localizedText(key); };
    QHash<int, VehicleTable::ColumnFill> stockFills;
    QList<VehicleComparison::Input> inputs;
    QList<int> readyIndexes;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        if (!ready(e))
            continue;
        m_fills.insert(i, VehicleTable::fill(Unit::make(e.core, e.profile), e.modules, e.choice.shell, tr));
        const QJsonValue stock = stockProfile(e);
        if (stock.isObject())
            stockFills.insert(i, VehicleTable::fill(Unit::make(e.core, stock), e.modules, e.choice.shell, tr));
        inputs.append({m_fills.value(i).texts, Json::text(e.core.value(u"is_premium"_s))});
        readyIndexes.append(i);
    }
    const QHash<QString, QList<int>> best = VehicleComparison::best(inputs, VehicleComparison::Missing::LeftOut);

    m_rows.clear();
    for (const VehicleTable::Row &row : VehicleTable::rows()) {
        BoardRow out;
        out.name = row.name;
        out.title = localizedText(row.title);
        out.section = row.section;
        for (int i = 0; i < m_entries.size(); ++i) {
            BoardCell cell;
            if (m_fills.contains(i)) {
                cell.text = m_fills.value(i).texts.value(row.name);
                if (stockFills.contains(i))
                    cell.change = BoardRules::change(row.name, cell.text, stockFills.value(i).texts.value(row.name));
            }
            out.cells.append(cell);
        }
        for (int k : best.value(row.name))
            out.cells[readyIndexes.at(k)].best = true;
        m_rows.append(out);
    }
}

BoardCell ComparisonBoardScreen::cell(int entry, const QString &row) const
{
    for (const BoardRow &r : m_rows) {
        if (r.name == row)
            return r.cells.value(entry);
    }
    return {};
}

QList<QList<double>> ComparisonBoardScreen::penetrationChances() const
{
    QList<QList<double>> table;
    if (count() < 2 || !isReady(m_attacker) || !isReady(m_target))
        return table;
    const Entry &attacker = m_entries.at(m_attacker);
    const QJsonArray ammo = Json::at(attacker.profile, u"ammo"_s).toArray();
    if (ammo.isEmpty())
        return table;
    const int shell = attacker.choice.shell < ammo.size() ? attacker.choice.shell : 0;
    const double penetration = Penetration::shellPenetration(ammo.at(shell));
    const QJsonValue hull = Json::at(m_entries.at(m_target).profile, u"armor"_s, u"hull"_s);
    for (const QString &plate : {u"front"_s, u"sides"_s, u"rear"_s}) {
        QList<double> row;
        for (int angle : Penetration::angles())
            row.append(Penetration::chance(penetration, Json::number(Json::at(hull, plate)), angle));
        table.append(row);
    }
    return table;
}

QString ComparisonBoardScreen::hint() const
{
    if (count() == 0)
        return localizedText(u"The board is empty. Add vehicles from the Hullbook or from a vehicle's profile."_s);
    if (count() == 1)
        return localizedText(u"Add a second entry to compare."_s);
    return {};
}

BoardSnapshot ComparisonBoardScreen::snapshot() const
{
    BoardSnapshot board;
    board.title = localizedText(u"Comparison board"_s);
    for (int i = 0; i < count(); ++i) {
        board.names.append(entryName(i));
        board.setups.append(setupText(i));
    }
    board.sectionTitles = sectionTitles();
    board.rows = m_rows;
    board.legend = localizedText(u"* best value of the row; (+n) change from the stock setup"_s);
    board.link = link();
    board.sectionWord = localizedText(u"Section"_s);
    board.characteristicWord = localizedText(u"Characteristic"_s);
    board.changeWord = localizedText(u"change from stock"_s);
    board.bestWord = localizedText(u"best"_s);

    const QVariantMap pen = penetrationForView();
    if (pen.value(u"available"_s).toBool()) {
        board.penetrationCaption = pen.value(u"caption"_s).toString();
        board.penetrationHeader = pen.value(u"header"_s).toStringList();
        for (const QVariant &row : pen.value(u"rows"_s).toList()) {
            const QVariantMap r = row.toMap();
            board.penetrationRows.append(QStringList{r.value(u"plate"_s).toString()}
                                         + r.value(u"cells"_s).toStringList());
        }
        board.penetrationNote = pen.value(u"note"_s).toString();
    }
    return board;
}

// The view ---------------------------------------------------------------------------

QStringList ComparisonBoardScreen::sectionTitles() const
{
    QStringList titles;
    for (const QString &title : SectionTitles)
        titles.append(localizedText(title));
    return titles;
}

QVariantList ComparisonBoardScreen::shellButtons(const Entry &entry) const
{
    QVariantList shells;
    const QJsonArray ammo = Json::at(entry.profile, u"ammo"_s).toArray();
    for (int s = 0; s < ammo.size() && s < 3; ++s) {
        const QString type = Json::text(ammo.at(s).toObject().value(u"type"_s));
        shells.append(QVariantMap{{u"image"_s, VehicleTable::shellImage(type)},
                                  {u"title"_s, shellWord(type)},
                                  {u"selected"_s, s == entry.choice.shell}});
    }
    return shells;
}

QList<BoardEntryLine> ComparisonBoardScreen::entryLines() const
{
    QList<BoardEntryLine> lines;
    for (int i = 0; i < count(); ++i) {
        const Entry &e = m_entries.at(i);
        BoardEntryLine line;
        for (const ModuleKindInfo &k : ModuleTree::kinds()) {
            line.modules.append(QVariantMap{{u"kind"_s, int(k.kind)},
                                            {u"title"_s, moduleTitle(i, k.kind)},
                                            {u"image"_s, k.itemImage},
                                            {u"stock"_s, e.choice.modules[size_t(k.kind)].isNull()},
                                            {u"enabled"_s, e.modules[size_t(k.kind)].size() > 1}});
        }
        const QString type = Json::text(e.core.value(u"type"_s));
        const QString premium = Json::text(e.core.value(u"is_premium"_s));
        line.uid = e.uid;
        line.name = entryName(i);
        line.setup = e.core.isEmpty() ? QString() : setupText(i);
        line.stock = e.choice.isStock();
        line.ready = ready(e);
        line.loading = e.loading;
        line.problem = e.problem;
        line.classImage = Vocabulary::vehicleClass(type) ? Vocabulary::classIcon(type, premium == u"1"_s) : QString();
        line.tierImage = Helper::getTierImage(Json::text(e.core.value(u"tier"_s)));
        line.shells = shellButtons(e);
        line.first = i == 0;
        line.last = i == count() - 1;
        lines.append(line);
    }
    return lines;
}

QVariantMap ComparisonBoardScreen::penetrationForView() const
{
    QVariantMap map;
    QStringList names;
    for (int i = 0; i < count(); ++i)
        names.append(u"%1. %2"_s.arg(i + 1).arg(entryName(i)));
    map.insert(u"names"_s, names);
    map.insert(u"attacker"_s, m_attacker);
    // The shooter's shells, to pick one.
    map.insert(u"shells"_s, m_attacker < count() ? shellButtons(m_entries.at(m_attacker)) : QVariantList());
    map.insert(u"target"_s, m_target);
    map.insert(u"note"_s, localizedText(u"A shell's penetration varies evenly by up to 25 % either side of its value. "
                                        "A plate is as thick as its armour divided by the cosine of the angle of the hit, "
                                        "and a hit at more than 70° never penetrates. Each figure is the share of shots "
                                        "that get through the hull plate."_s));
    const QList<QList<double>> chances = penetrationChances();
    map.insert(u"available"_s, !chances.isEmpty());
    if (chances.isEmpty()) {
        map.insert(u"caption"_s, localizedText(count() < 2 ? u"Add a second entry to see penetration chances."_s
                                                           : u"Waiting for both entries' data."_s));
        return map;
    }
    const Entry &attacker = m_entries.at(m_attacker);
    const QJsonArray ammo = Json::at(attacker.profile, u"ammo"_s).toArray();
    const int shell = attacker.choice.shell < ammo.size() ? attacker.choice.shell : 0;
    const QString shellType = Json::text(ammo.at(shell).toObject().value(u"type"_s));
    const QString penetration = QLocale().toString(Penetration::shellPenetration(ammo.at(shell)));
    map.insert(u"caption"_s, localizedText(u"%1, %2 shell (%3 mm), against the hull of %4"_s)
                                 .arg(names.value(m_attacker), shellWord(shellType), penetration,
                                      names.value(m_target)));
    QStringList header{localizedText(u"Hull plate"_s)};
    for (int angle : Penetration::angles())
        header.append(QString::number(angle) + u"\u00b0"_s);
    map.insert(u"header"_s, header);
    const QJsonValue hull = Json::at(m_entries.at(m_target).profile, u"armor"_s, u"hull"_s);
    const QString plates[3][2] = {{u"Front"_s, u"front"_s}, {u"Sides"_s, u"sides"_s}, {u"Rear"_s, u"rear"_s}};
    QVariantList rows;
    for (int r = 0; r < chances.size(); ++r) {
        QStringList cells;
        for (double chance : chances.at(r))
            cells.append(Penetration::percentText(chance));
        rows.append(QVariantMap{{u"plate"_s, localizedText(u"%1 (%2 mm)"_s).arg(localizedText(plates[r][0]),
                                                                 VehicleTable::plain(Json::at(hull, plates[r][1])))},
                                {u"cells"_s, cells},
                                {u"chances"_s, QVariant::fromValue(chances.at(r))}});
    }
    map.insert(u"rows"_s, rows);
    return map;
}
