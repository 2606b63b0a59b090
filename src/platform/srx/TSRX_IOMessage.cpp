/*
 * Defines the message classes' virtual destructors out of line, all defaulted.
 */
#include "platform/srx/TSRX_IOMessage.h"

TSRX_IOMessage::~TSRX_IOMessage() = default;

TSRX_InMessage::~TSRX_InMessage() = default;

TSRX_OutMessage::~TSRX_OutMessage() = default;
