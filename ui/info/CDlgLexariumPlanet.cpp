/*
 * Supplies the planet tree, its icons and the choice of dialog for a selected object; the base
 * class does the rest, from filling the widget to opening the dialog.
 */
#include "ui/info/CDlgLexariumPlanet.h"

#include "ui/resources/LexariumIcons.h"

CDlgLexariumPlanet::CDlgLexariumPlanet(QWidget* parent) : CDlgLexariumBase(parent) {
    setWindowTitle("  Lexarium - Planet");
}

std::vector<LexariumItem> CDlgLexariumPlanet::BuildTree() const {
    return CLexariumTree::Planet();
}

QIcon CDlgLexariumPlanet::Icon(int index) const {
    return PlanetIcon(index);
}

InfoDialogChoice CDlgLexariumPlanet::Choose(CGameObject* object) const {
    return CLexariumTree::ChoosePlanet(object);
}
