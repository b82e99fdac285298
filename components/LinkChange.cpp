/*
 * Passes a holder's change on to the client and unregisters a dying link.
 */
#include "components/LinkChange.h"

#include "components/BitmapHolder.h"

namespace tavolux {

TLinkChange::~TLinkChange()
{
    if (Holder)
        Holder->RemoveLink(this);
}

void TLinkChange::Change()
{
    if (OnChange)
        OnChange(Holder);
}

} // namespace tavolux
