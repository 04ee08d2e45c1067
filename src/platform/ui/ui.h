#pragma once
// Everything a window class needs of the window model.
#include "platform/ui/app.h"
#include "platform/ui/array.h"
#include "platform/ui/color.h"
#include "platform/ui/controls.h"
#include "platform/ui/design.h"
#include "platform/ui/form.h"
#include "platform/ui/host.h"
#include "platform/ui/menu.h"
#include "platform/ui/printer.h"
