#include "RecordTexts.h"

#include "Level.h"
#include "ModuleCatalogue.h"

namespace RecordTexts {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString moduleCaption(std::int16_t module) {
    for (const CatalogueEntry& entry : moduleCatalogue()) {
        if (moduleNumber(entry.key) == module) {
            return fromUtf8(entry.caption);
        }
    }
    return QStringLiteral("Module %1").arg(module);
}

QString levelText(std::int16_t level) {
    const std::string_view name = levelName(static_cast<Level>(level));
    return name.empty() ? QString::number(level) : fromUtf8(name);
}

} // namespace RecordTexts
