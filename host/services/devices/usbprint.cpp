// SPDX-License-Identifier: MIT
// The USB printing service: a simulated printer on a pseudo-terminal and the
// serial sender of the USB print dialog.
#include "hostservices.h"
#include "serialprinter.h"
#include "serialsender.h"

namespace {
void setUpUsbPrint(HostServices &services)
{
    auto *printer = new SerialPrinter(&services);
    auto *sender = new SerialSender(&services);
    sender->setSimulatedPrinter(printer);
    if (!printer->isPlugged())
        services.addProblem(
            QStringLiteral("The simulated USB printer is not available: %1").arg(printer->errorString()));
    services.addContextObject(QStringLiteral("hostSerialPrinter"), printer);
    services.addContextObject(QStringLiteral("hostSerialSender"), sender);
}
} // namespace

PLYVO_HOST_SERVICE(usbprint, setUpUsbPrint);
