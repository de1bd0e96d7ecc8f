#pragma once

#include "platform/TextClipboard.h"

#include <QStringList>

// Keeps every text copied to it, in order.
class RecordingClipboard final : public TextClipboard
{
public:
    void SetAsText(const QString& text) override { copies << text; }
    QStringList copies;
};
