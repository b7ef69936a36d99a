#pragma once
// The base of the eight type information dialogs: the caller sets the type
// (possibly none) and the caption prefix, then runs the dialog.

#include <string>

#include "ui/info/CDlgInfo.h"

class CGameObject;

class CDlgInfoType : public CDlgInfo {
    Q_OBJECT

public:
    using CDlgInfo::CDlgInfo;

    void SetType(CGameObject* type) { m_pType = type; }
    void SetPrefix(const std::string& prefix) { m_strPrefix = prefix; }

protected:
    // The frame of the picture, the same in every template.
    void AddTypeFrame() { AddPictureFrame(7, 3, 55, 55); }

    CGameObject* m_pType = nullptr;  // owned by the model, which outlives the dialog
    std::string m_strPrefix;
};
