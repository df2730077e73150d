import QtQuick 2.15

// The plan of the build plate: every model as its footprint, moved, turned,
// scaled and mirrored as the scene holds it, with its supports and, while
// the split tool is active, the cutting plane. A click selects a model; while
// supports are edited, it adds or deletes one.
Item {
    id: plan
    objectName: "scenePlan"
    property bool dark: true
    property bool preview: false
    // Millimetres of the plate shown across the plan.
    property real plateSize: 220
    readonly property real unit: width / plateSize

    function toPlanX(mm) { return width / 2 + mm * unit }
    function toPlanY(mm) { return height / 2 - mm * unit }

    Repeater {
        model: hostScene.modelViews
        Item {
            id: body
            objectName: "planModel_" + modelData.name
            readonly property var view: modelData
            x: plan.toPlanX(view.x) - width / 2
            y: plan.toPlanY(view.y) - height / 2
            width: Math.max(4, view.width * plan.unit)
            height: Math.max(4, view.depth * plan.unit)

            Rectangle {
                anchors.fill: parent
                rotation: -body.view.rotation
                radius: body.view.shape === "sphere" || body.view.shape === "cylinder" ? width / 2 : 3
                color: body.view.damaged ? "#c0504d" : (plan.preview ? "#e8a33c" : "#1e9be2")
                opacity: 0.85
                border.width: body.view.selected ? 2 : 0
                border.color: plan.dark ? "#ffffff" : "#202020"
                transform: Scale {
                    origin.x: body.width / 2
                    origin.y: body.height / 2
                    xScale: body.view.mirrorX ? -1 : 1
                    yScale: body.view.mirrorY ? -1 : 1
                }
                Text {
                    anchors.centerIn: parent
                    text: body.view.name
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 10
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    var mmX = body.view.x + (mouse.x - width / 2) / plan.unit
                    var mmY = body.view.y - (mouse.y - height / 2) / plan.unit
                    if (hostScene.supportEditing && hostScene.supportMode === "add")
                        hostScene.addSupportAt(index, mmX, mmY)
                    else if (hostScene.supportEditing && hostScene.supportMode === "delete")
                        hostScene.removeSupportNear(index, mmX, mmY)
                    else
                        hostScene.selectOnly(index)
                }
            }
            Repeater {
                model: body.view.supports
                Rectangle {
                    x: plan.toPlanX(modelData.x) - body.x - 3
                    y: plan.toPlanY(modelData.y) - body.y - 3
                    width: 6
                    height: 6
                    radius: 3
                    color: "#3ec46d"
                    border.color: "#1b5e34"
                }
            }
        }
    }

    // The cutting plane seen from the front: a line at its height beside the plate.
    Rectangle {
        objectName: "cuttingPlane"
        visible: hostScene.cuttingPlaneShown
        x: 0
        width: plan.width
        y: plan.height - Math.min(plan.height, hostScene.cuttingPlane.z * plan.unit)
        height: 2
        color: "#f0c419"
        Text {
            anchors.bottom: parent.top
            anchors.right: parent.right
            text: qsTr("cut at %1 mm").arg(hostScene.cuttingPlane.z.toFixed(2))
            color: "#f0c419"
            font.pixelSize: 11
        }
    }
}
