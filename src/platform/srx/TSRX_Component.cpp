/*
 * Forgets by frame id, because that is the id the component's frames carry.
 */
#include "platform/srx/TSRX_Component.h"

#include "platform/srx/TSRX_IOMgr.h"

void TSRX_Component::ForgetShown() {
    if (mIOMgr != nullptr) mIOMgr->ForgetShown(mFrameId);
}
