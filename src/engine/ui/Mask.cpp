/*
 * Registers both mask components and binds the one setting of Mask.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Fields.h"

namespace VELKO
{
REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

void Mask::Bind(Fields& fields)
{
    fields.Optional("showGraphic", _showGraphic);
}
} // namespace VELKO
