/*
 * Keeps the reported window size and emits changed() only when width or height really differs.
 */
#include "services/Device.h"

Device::Device(QObject *parent) : QObject(parent) {}

void Device::setScreenSize(qreal width, qreal height)
{
    if (qFuzzyCompare(width, m_width) && qFuzzyCompare(height, m_height))
        return;
    m_width = width;
    m_height = height;
    emit changed();
}
