#pragma once

#include "ui/ShowCell.h"

#include <QAbstractListModel>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QtQml/qqmlregistration.h>

// The rows of the INFO view: the notes of the vehicle chosen there, one cell
// each (a paragraph or a picture), with the text size a pinch gave a row. The
// model owns its rows; a new list replaces them all, a zoom tells only its row.
class VehicleNotesModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen's notes")
public:
    enum Role {
        CellRole = Qt::UserRole + 1, // ShowCell "cell": what the row draws
        ItemRole,                    // QJsonObject "item": the note item (`text`, `img`)
        HeightRole,                  // int "rowHeight": the row's height (countChars)
    };
    Q_ENUM(Role)

    explicit VehicleNotesModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows a notes list; zooms are forgotten.
    void setNotes(const QJsonArray &notes);
    // The device kind and width the cells are laid out for.
    void setLayout(bool tablet, qreal width);
    const QJsonArray &notes() const { return m_notes; }

    QJsonObject item(int row) const;
    // A row's height; 20 for a row out of range.
    int countChars(int row) const;
    // A row's cell; an empty cell for a row out of range.
    ShowCell cell(int row) const;
    // Gives a text row the size a pinch chose.
    void setTextSize(int row, qreal size);

private:
    QJsonArray m_notes;
    QHash<int, qreal> m_textSizes; // row → text size after a zoom
    bool m_tablet = false;
    qreal m_width = 0;
};
