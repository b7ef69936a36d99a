// Compiled only by the model_rejects_qt_header test, which expects this to fail:
// the model layer has no Qt on its include path.
#include <QString>
#include "model/objects/CGameObject.h"

int probe() { return QString("x").size(); }
