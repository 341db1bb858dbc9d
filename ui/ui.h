#pragma once
// The whole window toolkit and its services.
#include "ui/application.h"
#include "ui/canvas.h"
#include "ui/clipboard.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/shell.h"
