#pragma once
// The link service of the tests: it installs itself while it lives and records every link opened.
#include "platform/Links.h"

#include <QStringList>

class RecordingLinks final : public LinkService {
public:
    RecordingLinks();  // installs itself
    ~RecordingLinks() override;
    void openLink(const QString &target) override { opened << target; }
    QStringList opened;

private:
    LinkService *previous = nullptr;
};
