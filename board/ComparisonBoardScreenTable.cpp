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

} // namespace

bool ComparisonBoardScreen::ready(const Entry &entry) const
{
    return !entry.core.isEmpty() && entry.profile.isObject();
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

    QList<BoardPenetrationSide> sides;
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries.at(i);
        sides.append({entryName(i), ready(e), e.profile, e.choice.shell, shellButtons(e)});
    }
    m_penetration->setSides(sides);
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

    if (m_penetration->isAvailable()) {
        board.penetrationCaption = m_penetration->caption();
        board.penetrationHeader = m_penetration->header();
        for (const QVariant &row : m_penetration->rows()) {
            const QVariantMap r = row.toMap();
            board.penetrationRows.append(QStringList{r.value(u"plate"_s).toString()}
                                         + r.value(u"cells"_s).toStringList());
        }
        board.penetrationNote = m_penetration->note();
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
                                  {u"title"_s, Penetration::shellWord(type)},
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
