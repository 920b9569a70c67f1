/*
 * Names the module and level numbers kept in the records for display, falling back to the number
 * itself.
 */
#include "RecordTexts.h"

#include "Level.h"
#include "ModuleCatalogue.h"
#include "TextConversion.h"

namespace RecordTexts {

QString moduleCaption(std::int16_t module) {
    if (const CatalogueEntry* entry = findModuleEntry(module)) {
        return toQString(entry->caption);
    }
    return QStringLiteral("Module %1").arg(module);
}

QString levelText(std::int16_t level) {
    const std::string_view name = levelName(static_cast<Level>(level));
    // Where levelName gives no name, the stored number is shown.
    return name.empty() ? QString::number(level) : toQString(name);
}

} // namespace RecordTexts
