/*
 * Supplies the civilization tree, its icons and the choice of dialog for a selected object; the
 * base class builds the tree widget and handles selection and opening.
 */
#include "ui/info/CDlgLexarium.h"

#include "ui/resources/LexariumIcons.h"

CDlgLexarium::CDlgLexarium(QWidget* parent) : CDlgLexariumBase(parent) {
    setWindowTitle("  Lexarium - Civilization");
}

std::vector<LexariumItem> CDlgLexarium::BuildTree() const {
    return CLexariumTree::Civilization();
}

QIcon CDlgLexarium::Icon(int index) const {
    return CivilizationIcon(index);
}

InfoDialogChoice CDlgLexarium::Choose(CGameObject* object) const {
    return CLexariumTree::ChooseCivilization(object);
}
