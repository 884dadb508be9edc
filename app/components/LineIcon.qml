import QtQuick

// Small line icons drawn in one colour (no shader effects needed): 0 menu,
// 1 book, 2 tank, 3 person, 4 shield (the five tabs), 5 globe, 6 pen, 7 smile.
Canvas {
    id: icon
    property int kind: 0
    property color color: "white"
    width: 26
    height: 26
    onColorChanged: requestPaint()
    onKindChanged: requestPaint()

    function bars(c, w, h) {
        for (let i = 0; i < 3; ++i) {
            c.beginPath()
            c.moveTo(w * 0.18, h * (0.28 + i * 0.22))
            c.lineTo(w * 0.82, h * (0.28 + i * 0.22))
            c.stroke()
        }
    }
    function book(c, w, h) {
        c.beginPath()
        c.moveTo(w * 0.5, h * 0.3)
        c.quadraticCurveTo(w * 0.3, h * 0.18, w * 0.1, h * 0.24)
        c.lineTo(w * 0.1, h * 0.8)
        c.quadraticCurveTo(w * 0.3, h * 0.74, w * 0.5, h * 0.86)
        c.quadraticCurveTo(w * 0.7, h * 0.74, w * 0.9, h * 0.8)
        c.lineTo(w * 0.9, h * 0.24)
        c.quadraticCurveTo(w * 0.7, h * 0.18, w * 0.5, h * 0.3)
        c.lineTo(w * 0.5, h * 0.86)
        c.stroke()
    }
    function tank(c, w, h) {
        c.beginPath()
        c.moveTo(w * 0.2, h * 0.66)
        c.lineTo(w * 0.8, h * 0.66)
        c.arc(w * 0.8, h * 0.76, h * 0.1, -Math.PI / 2, Math.PI / 2, false)
        c.lineTo(w * 0.2, h * 0.86)
        c.arc(w * 0.2, h * 0.76, h * 0.1, Math.PI / 2, 3 * Math.PI / 2, false)
        c.stroke()
        c.fillRect(w * 0.16, h * 0.5, w * 0.68, h * 0.12)
        c.fillRect(w * 0.32, h * 0.34, w * 0.32, h * 0.16)
        c.fillRect(w * 0.62, h * 0.39, w * 0.32, h * 0.06)
    }
    function person(c, w, h) {
        c.beginPath()
        c.arc(w * 0.5, h * 0.32, w * 0.16, 0, 2 * Math.PI)
        c.fill()
        c.beginPath()
        c.moveTo(w * 0.16, h * 0.9)
        c.quadraticCurveTo(w * 0.18, h * 0.56, w * 0.5, h * 0.56)
        c.quadraticCurveTo(w * 0.82, h * 0.56, w * 0.84, h * 0.9)
        c.closePath()
        c.fill()
    }
    function shield(c, w, h) {
        c.beginPath()
        c.moveTo(w * 0.5, h * 0.1)
        c.lineTo(w * 0.84, h * 0.22)
        c.lineTo(w * 0.8, h * 0.56)
        c.quadraticCurveTo(w * 0.72, h * 0.8, w * 0.5, h * 0.92)
        c.quadraticCurveTo(w * 0.28, h * 0.8, w * 0.2, h * 0.56)
        c.lineTo(w * 0.16, h * 0.22)
        c.closePath()
        c.stroke()
        c.beginPath()
        c.moveTo(w * 0.5, h * 0.26)
        c.lineTo(w * 0.5, h * 0.76)
        c.moveTo(w * 0.32, h * 0.44)
        c.lineTo(w * 0.68, h * 0.44)
        c.stroke()
    }

    function globe(c, w, h) {
        c.beginPath()
        c.arc(w * 0.5, h * 0.5, w * 0.38, 0, 2 * Math.PI)
        c.stroke()
        c.beginPath()
        c.ellipse(w * 0.32, h * 0.12, w * 0.36, h * 0.76)
        c.stroke()
        c.beginPath()
        c.moveTo(w * 0.12, h * 0.5)
        c.lineTo(w * 0.88, h * 0.5)
        c.moveTo(w * 0.5, h * 0.12)
        c.lineTo(w * 0.5, h * 0.88)
        c.stroke()
    }
    function pen(c, w, h) {
        c.beginPath()
        c.moveTo(w * 0.2, h * 0.8)
        c.lineTo(w * 0.26, h * 0.6)
        c.lineTo(w * 0.7, h * 0.16)
        c.lineTo(w * 0.84, h * 0.3)
        c.lineTo(w * 0.4, h * 0.74)
        c.closePath()
        c.stroke()
        c.beginPath()
        c.moveTo(w * 0.2, h * 0.88)
        c.lineTo(w * 0.84, h * 0.88)
        c.stroke()
    }
    function smile(c, w, h) {
        c.beginPath()
        c.arc(w * 0.5, h * 0.5, w * 0.38, 0, 2 * Math.PI)
        c.stroke()
        c.beginPath()
        c.arc(w * 0.36, h * 0.4, w * 0.05, 0, 2 * Math.PI)
        c.fill()
        c.beginPath()
        c.arc(w * 0.64, h * 0.4, w * 0.05, 0, 2 * Math.PI)
        c.fill()
        c.beginPath()
        c.arc(w * 0.5, h * 0.52, w * 0.2, 0.15 * Math.PI, 0.85 * Math.PI, false)
        c.stroke()
    }

    onPaint: {
        const c = getContext("2d")
        c.reset()
        c.fillStyle = icon.color
        c.strokeStyle = icon.color
        c.lineWidth = 2
        c.lineJoin = "round"
        c.lineCap = "round"
        const painters = [bars, book, tank, person, shield, globe, pen, smile]
        painters[Math.max(0, Math.min(painters.length - 1, icon.kind))](c, width, height)
    }
}
