// SPDX-License-Identifier: MIT
#pragma once

#include "gcodelinemodel.h"
#include "sliceresult.h"

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>

class HostShell;
class SceneModel;
class SlicerService;

// The report of the last slice as the result panel reads it (context object
// "hostSliceReport").
class SliceReportObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString moneyType READ getMoneyType NOTIFY reportMoneyTypeChanged)
public:
    explicit SliceReportObject(QObject *parent = nullptr);

    Q_INVOKABLE QString printing_time() const { return m_time; }
    Q_INVOKABLE double material_length() const { return m_length; }
    Q_INVOKABLE double material_weight() const { return m_weight; }
    Q_INVOKABLE double material_money() const;
    Q_INVOKABLE QString getMoneyType() const { return m_moneyType; }
    // "RMB" and "$" in turn.
    Q_INVOKABLE void nextMoneyType();
    void setMoneyType(const QString &type);
    void setValues(const QString &time, double lengthMetres, double weightGrams);
    void clear() { setValues(QString(), 0, 0); }

signals:
    void reportMoneyTypeChanged();
    void changed();

private:
    QString m_time;
    double m_length = 0;
    double m_weight = 0;
    QString m_moneyType = QStringLiteral("RMB");
};

// What the plate view shows; travels in the picture's id, so that the
// picture can be drawn away from the GUI thread.
struct PlanState
{
    int layer = 0;
    int step = 0;
    int scheme = 1;
    int onlyLayer = -1;
    int lowestLayer = 0;
    bool nozzle = true;
    QSet<int> hidden;

    QString toId() const;
    static PlanState fromId(const QString &id);
};

// The tool paths as the plate view's image provider reads them from its
// loader thread.
struct PlanShare
{
    QMutex mutex;
    SliceResult result;
};

// The preview of the sliced print (context object "hostPreview"): the
// preview controller of the preview panel and its footer, and the slicing
// controller of the preview panel's buttons. It keeps the tool paths of the
// last slice (or of the benchmark model) and draws the plate view.
class PreviewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int layers READ layers NOTIFY layersChanged)
    Q_PROPERTY(int steps READ steps NOTIFY stepsChanged)
    Q_PROPERTY(int currentLayer READ currentLayer NOTIFY currentLayerChanged)
    Q_PROPERTY(int currentStep READ currentStep NOTIFY currentStepChanged)
    Q_PROPERTY(int lowestLayer READ lowestLayer WRITE setLowestLayer NOTIFY viewChanged)
    Q_PROPERTY(int onlyLayer READ onlyLayer NOTIFY viewChanged)
    Q_PROPERTY(bool animating READ animating NOTIFY viewChanged)
    Q_PROPERTY(int colorScheme READ colorScheme NOTIFY viewChanged)
    Q_PROPERTY(bool showPlatform READ showPlatform NOTIFY viewChanged)
    Q_PROPERTY(bool showNozzle READ showNozzle NOTIFY viewChanged)
    Q_PROPERTY(int revision READ revision NOTIFY viewChanged)
    // The plate view's picture: "image://previewPlan/..." for what is shown now.
    Q_PROPERTY(QString planSource READ planSource NOTIFY viewChanged)
    Q_PROPERTY(QString printerKind READ printerKind WRITE setPrinterKind NOTIFY printerKindChanged)
    Q_PROPERTY(bool resin READ resin NOTIFY printerKindChanged)
    Q_PROPERTY(int nozzleCount READ nozzleCount NOTIFY printerKindChanged)
    Q_PROPERTY(bool legendShown READ legendShown WRITE setLegendShown NOTIFY legendShownChanged)
public:
    PreviewController(SlicerService *slicer, SceneModel *scene, HostShell *shell, QObject *parent = nullptr);

    int layers() const { return m_result.layerCount(); }
    int steps() const { return resin() ? 0 : m_result.moveCount(m_layer); }
    int currentLayer() const { return m_layer; }
    int currentStep() const { return m_step; }
    int lowestLayer() const { return m_lowest; }
    void setLowestLayer(int layer);
    int onlyLayer() const { return m_onlyLayer; }
    bool animating() const { return m_animating; }
    int colorScheme() const { return m_scheme; }
    bool showPlatform() const { return m_showPlatform; }
    bool showNozzle() const { return m_showNozzle; }
    int revision() const { return m_revision; }
    QString planSource() const;
    PlanState planState() const;
    std::shared_ptr<PlanShare> planShare() const { return m_share; }
    QString printerKind() const { return m_printerKind; }
    void setPrinterKind(const QString &kind);
    bool resin() const { return m_printerKind == QLatin1String("resin"); }
    int nozzleCount() const { return m_printerKind == QLatin1String("twin") ? 2 : 1; }
    bool legendShown() const { return m_legendShown; }
    void setLegendShown(bool shown);
    Q_INVOKABLE bool typeShown(int type) const { return !m_hidden.contains(type); }
    const SliceResult &result() const { return m_result; }
    SliceReportObject *report() const { return m_report; }

    // ---- the preview controller -------------------------------------------
    Q_INVOKABLE void slicePreviewSetOp(const QString &op, const QVariant &value, const QVariant &extra = QVariant());
    Q_INVOKABLE void slicePreviewCommonOp(const QString &op);
    Q_INVOKABLE QVariant slicePreviewGetOp(const QString &op) const;
    // The current layer's lines: one model object that changes with the layer.
    Q_INVOKABLE QObject *getCurrentLayerGCodeList();
    // The same lines as a list (tests, export).
    Q_INVOKABLE QStringList currentLayerLines() const;
    Q_INVOKABLE int findViewIndexFromStep(const QVariant &step) const;
    Q_INVOKABLE int findStepFromViewIndex(const QVariant &viewIndex) const;
    Q_INVOKABLE void setShowColor(const QVariant &type, const QVariant &bShow);

    // ---- the slicing controller of the preview panel ----------------------
    Q_INVOKABLE void sliceMainOp(const QString &op, const QVariant &value = QVariant());
    Q_INVOKABLE void uploadToAliyun(const QString &fileName);
    Q_INVOKABLE void viewMyUploads();
    Q_INVOKABLE void cloudPrinting(const QVariant &id);

    // ---- the host's own commands -------------------------------------------
    // The benchmark model as the current result (500 layers of 4,000 moves,
    // one of 120,000).
    Q_INVOKABLE void loadBenchmark();
    Q_INVOKABLE void nextMoneyType() { m_report->nextMoneyType(); }
    // Writes the G-code of the current result; returns the path or "".
    Q_INVOKABLE QString exportGCode(const QString &directory = QString());
    Q_INVOKABLE QString suggestedFileName() const;
    // Runs a "preview:..." command of the menus.
    void runCommand(const QString &what);
    // Replaces the result (tests and benchmarks); also the report's values.
    void setResult(const SliceResult &result);

    // The plate view: the shown layers up to the current step, coloured by
    // the chosen scheme, as a picture of the given size.
    QImage renderPlan(const QSize &size) const { return renderPlan(m_result, planState(), size); }
    static QImage renderPlan(const SliceResult &result, const PlanState &state, const QSize &size);

signals:
    void layersChanged();
    void stepsChanged();
    void currentLayerChanged();
    void currentStepChanged();
    void viewChanged();
    void printerKindChanged();
    void legendShownChanged();
    // For the main window: the preview panel's upload dialog.
    void uploadRequested();
    void uploadProgress(int value, int total);
    void uploadFinished(const QString &answer);

private:
    void takeSlice();
    void setLayer(int layer);
    void setStep(int step);
    void touch();
    static QColor colorOf(const SliceResult::Move &m, int scheme);

    SlicerService *m_slicer;
    SceneModel *m_scene;
    HostShell *m_shell;
    SliceReportObject *m_report;
    SliceResult m_result;
    int m_layer = 0;
    int m_step = 0;
    int m_lowest = 0;
    int m_onlyLayer = -1;
    bool m_animating = false;
    int m_scheme = 1;
    bool m_showPlatform = true;
    bool m_showNozzle = true;
    int m_revision = 0;
    QSet<int> m_hidden {SliceResult::Travel};
    QString m_printerKind = QStringLiteral("single");
    bool m_legendShown = false;
    QTimer m_uploadTimer;
    int m_uploadValue = 0;
    QString m_uploadName;
    std::shared_ptr<PlanShare> m_share = std::make_shared<PlanShare>();
    GCodeLineModel *m_lines;
};
