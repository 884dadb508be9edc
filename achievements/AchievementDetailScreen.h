#pragma once

#include "lists/GroupedListModel.h"
#include "ui/Screen.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <utility>

// One achievement in depth, in one of two modes: the option list (its levels
// or variants, each opening its own field view) or the field view (the text
// and picture fields of one record, one row each). It shows what the opener
// hands it; it sends no request and keeps no cache.
class AchievementDetailScreen : public Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are built in C++")
    // One row per option (option list) or per shown field (field view), built
    // at the first appearance. Roles: GroupedListModel::Role.
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(bool showsRecord READ showsRecord WRITE setShowsRecord NOTIFY modeChanged)
    Q_PROPERTY(int rowEntrance READ rowEntrance WRITE
                   setRowEntrance NOTIFY modeChanged)
    Q_PROPERTY(qreal headerHeight READ headerHeight CONSTANT)
public:
    using Field = std::pair<QString, QJsonValue>;

    explicit AchievementDetailScreen(Services &services, QObject *parent = nullptr);

    void activate() override;

    // --- Set by the opener before the push ------------------------------------
    void setDataSource(const QJsonArray &records) { m_dataSource = records; }
    void setDataSource2(const QJsonObject &record) { m_dataSource2 = record; }
    void setShowsRecord(bool fieldView);
    void setRowEntrance(int kind);

    // Field view: picks the shown subset of the record.
    void setUpRows();
    // Copies a field of dataSource2 into the subset when it is present and not null.
    void dataSourceFixingAddObjectByKey(const QString &key);
    // Row height: 120 per option; 240 for a picture field, else 40 per started
    // 49 characters; 40 beyond the last field.
    qreal countChars(int row) const;
    ShowCell NormalCell(int row) const;
    ShowCell DetailCell(int row) const;
    // Option list: opens the option's field view. Field rows do not react.
    Q_INVOKABLE void tapRow(int row);

    // The shown subset with nation pictures as fields of their own, for a tapped option.
    static QJsonObject optionFields(const QJsonObject &option);

    // --- State ------------------------------------------------------------------------
    QJsonArray dataSource() const { return m_dataSource; }
    QJsonObject dataSource2() const { return m_dataSource2; }
    QJsonObject dataSource3() const { return m_dataSource3; }
    // The field view's rows in their order: name_i18n, image_big, then the other text fields.
    const QList<Field> &shownFields() const { return m_fields; }
    bool showsRecord() const { return m_showsRecord; }
    int rowEntrance() const { return m_rowEntrance; }
    bool listShown() const { return m_listShown; }
    QAbstractItemModel *rows() const { return m_model; }
    int rowCount() const { return m_model->rowCount(); }
    ShowCell cell(int row) const;
    qreal headerHeight() const { return 10; }
    // Option rows with odd index #CFE2F3 at 5 %; everything else clear.
    QColor rowTint(int row) const;

signals:
    void rowsChanged();
    void modeChanged();
    // The view animates its visible rows in with this kind.
    void rowAnimationRequested(int kind);

private:
    int count() const;
    void reloadData();
    void playEntrance();

    QJsonArray m_dataSource;
    QJsonObject m_dataSource2;
    QJsonObject m_dataSource2Fixed;
    QJsonObject m_dataSource3;
    QList<Field> m_fields;
    bool m_showsRecord = false;
    int m_rowEntrance = 2;
    bool m_listShown = false;
    GroupedListModel *m_model = nullptr;
};
