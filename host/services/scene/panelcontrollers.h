// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QVariantList>

class HostShell;
class MachineService;
class SceneModel;
class SlicerService;

// Context object "hostLoader": the right-hand panel's loadercontrol, the
// model list's actions on the scene and the deletion confirmations.
class LoaderControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool askBeforeDelete READ isPopPage NOTIFY askBeforeDeleteChanged)
public:
    LoaderControl(SceneModel *scene, HostShell *shell, QObject *parent = nullptr);

    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(const QVariant &indexs);
    Q_INVOKABLE void selects(const QVariant &indexs);
    Q_INVOKABLE void layoutAll();
    Q_INVOKABLE void gotoSupportTab();
    // True while deletions are to be confirmed; writeReg(false) stops it
    // for the session ("don't ask again").
    Q_INVOKABLE bool isPopPage() const { return m_ask; }
    Q_INVOKABLE void writeReg(bool ask);

signals:
    void askBeforeDeleteChanged();
    void supportToolsRequested();

private:
    SceneModel *m_scene;
    HostShell *m_shell;
    bool m_ask = true;
};

// Context object "hostSliceControl": the right-hand panel's slicercontrol,
// the checks before slicing and the model uploads.
class SliceControl : public QObject
{
    Q_OBJECT
public:
    SliceControl(SceneModel *scene, SlicerService *slicer, HostShell *shell, QObject *parent = nullptr);

    void setMachines(MachineService *machines) { m_machines = machines; }

    // True when a model is larger than the current printer's volume.
    Q_INVOKABLE bool outPlatform() const;
    // "detectFDMsupports" gives the number of support structures of the
    // scene; "setBottomForDLP" prepares the bottoms; "slice" slices.
    Q_INVOKABLE QVariant sliceMainOp(const QString &op);
    Q_INVOKABLE void uploadModelBtnClick();
    Q_INVOKABLE void uploadModelLocalFileBtnClick();
    Q_INVOKABLE void uploadModelToAliyun(const QVariant &categoryId, const QVariant &groupName,
                                         const QVariant &groupDesc, const QVariant &isShare,
                                         const QVariant &isOriginal, const QVariant &modelType,
                                         const QVariant &license, const QVariant &isCombine);
    Q_INVOKABLE void viewMyModel(const QString &page);

signals:
    // The panel's slice button may work again (a slice ended or failed).
    void sliceButtonFree();
    // The upload dialog is to be shown with this category list (JSON text).
    void uploadDialogRequested(const QString &data, bool isLocalFile);
    void uploadProgress(int value);
    void uploadFinished();
    void myModelsRequested(const QString &page);

private:
    SceneModel *m_scene;
    SlicerService *m_slicer;
    HostShell *m_shell;
    MachineService *m_machines = nullptr;
};
