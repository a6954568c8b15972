// The dialogs' outcome for the command.
#include "cellora/settings/dialog_outcome.h"

namespace cellora {

DialogOutcome& dialogOutcome()
{
    static DialogOutcome outcome;
    return outcome;
}

} // namespace cellora
