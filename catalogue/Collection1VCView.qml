import QtQuick

Item {
    property var screen
}
