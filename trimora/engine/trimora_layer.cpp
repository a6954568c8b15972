// Finding the "Trimora" layer.
#include "trimora/engine/trimora_layer.h"

#include "foundation/binding/component_calls.h"
#include "xtapi/components.h"

namespace trimora {

int32_t findTrimoraLayer(xt::DocumentRef document)
{
    for (int ask = 0; ask < 2; ++ask) {
        int32_t layer = 0;
        // A result of 0 means the layer was found; if both tries fail, 0 is returned.
        if (xt::calls::FindLayer(document, kTrimoraLayerName, &layer) == 0)
            return layer;
    }
    return 0;
}

} // namespace trimora
