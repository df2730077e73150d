<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>关于我们</translation>
    </message>
    <message>
        <source>Plyvo Print</source>
        <translation>Plyvo Print</translation>
    </message>
    <message>
        <source>Plyvo designs desktop 3D printers, laser engravers and pen plotters, and the slicer that prepares their jobs. Our aim is a workshop where an idea becomes a part within the hour.</source>
        <translation>Plyvo 设计桌面 3D 打印机、激光雕刻机和笔绘仪，以及为它们准备任务的切片软件。我们的目标是让一个想法在一小时内变成零件。</translation>
    </message>
    <message>
        <source>Copyright © 2026 Plyvo Technology Co., Ltd. All rights reserved.</source>
        <translation>版权所有 © 2026 Plyvo 科技有限公司。保留所有权利。</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>网址：</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>Portions Copyright</source>
        <translation>部分版权</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>AddEditMaterial</name>
    <message>
        <source>The profile can not empty!!</source>
        <translation>配置不能为空！！</translation>
    </message>
    <message>
        <source>The material already exists! Please enter again.</source>
        <translation>耗材已存在！请重新输入。</translation>
    </message>
    <message>
        <source>New Material</source>
        <translation>新建耗材</translation>
    </message>
    <message>
        <source>New material:</source>
        <translation>新耗材：</translation>
    </message>
    <message>
        <source>Copy the selected slice parameter material</source>
        <translation>复制所选切片参数耗材</translation>
    </message>
    <message>
        <source>Matrerial:</source>
        <translation>耗材：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>AddEditPrinter</name>
    <message>
        <source>The profile can not empty!!</source>
        <translation>配置不能为空！！</translation>
    </message>
    <message>
        <source>The printer already exists! please enter again.</source>
        <translation>打印机已存在！请重新输入。</translation>
    </message>
    <message>
        <source>New/Copy Printer</source>
        <translation>新建/复制打印机</translation>
    </message>
    <message>
        <source>New printer:</source>
        <translation>新打印机：</translation>
    </message>
    <message>
        <source>Copy the selected slice parameter profile</source>
        <translation>复制所选切片参数配置</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddEditProfile</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New profile:</source>
        <translation>新配置：</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>耗材：</translation>
    </message>
    <message>
        <source>Copy profile from:</source>
        <translation>复制配置自：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>The input can't be empty!!</source>
        <translation>输入不能为空！！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>AddMacAndTcpDlg</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Ip Address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Mac Address:</source>
        <translation>MAC 地址：</translation>
    </message>
    <message>
        <source>input can not empty</source>
        <translation>输入不能为空</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddNewProjectDlg</name>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>项目名称：</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>打印机名称：</translation>
    </message>
    <message>
        <source>Machine Depth:</source>
        <translation>机器深度：</translation>
    </message>
    <message>
        <source>Machine Height:</source>
        <translation>机器高度：</translation>
    </message>
    <message>
        <source>Machine Width:</source>
        <translation>机器宽度：</translation>
    </message>
    <message>
        <source>Nozzle Size:</source>
        <translation>喷嘴尺寸：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AllMenuDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Whether to remove  all supports</source>
        <translation>是否移除所有支撑</translation>
    </message>
    <message>
        <source>There are exceptions or errors in the model. What should be done?</source>
        <translation>模型存在异常或错误，应如何处理？</translation>
    </message>
    <message>
        <source>Save Project Before Exiting?</source>
        <translation>退出前保存项目？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>The software closes abnormally, whether to open the saved temporary file?</source>
        <translation>软件异常关闭，是否打开已保存的临时文件？</translation>
    </message>
    <message>
        <source>The file does not exist or the path has changed, the file cannot be accessed!</source>
        <translation>文件不存在或路径已更改，无法访问该文件！</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>No model selected to save</source>
        <translation>没有选择要保存的模型</translation>
    </message>
</context>
<context>
    <name>AutoSaveJob</name>
    <message>
        <source>Auto-save</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>There is no scene to save</source>
        <translation>没有可保存的场景</translation>
    </message>
    <message>
        <source>Auto-save folder %1 cannot be created</source>
        <translation>无法创建自动保存文件夹 %1</translation>
    </message>
    <message>
        <source>Auto-save to %1 failed: %2</source>
        <translation>自动保存到 %1 失败：%2</translation>
    </message>
</context>
<context>
    <name>BasicAreaCodeCombobox</name>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低质量</translation>
    </message>
</context>
<context>
    <name>BasicButton</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Bold 14</source>
        <translation>粗体 14</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>A caption too long to fit</source>
        <translation>一个长得放不下的标题</translation>
    </message>
</context>
<context>
    <name>BasicComButton</name>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>BasicCombobox</name>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳质量</translation>
    </message>
</context>
<context>
    <name>BasicDialog</name>
    <message>
        <source>baisc dialog</source>
        <translation>基本对话框</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>BasicDialogButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>ComButton</source>
        <translation>组合按钮</translation>
    </message>
</context>
<context>
    <name>BasicDialogTextArea</name>
    <message>
        <source>Start G-code</source>
        <translation>开始 G 代码</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>结束 G 代码</translation>
    </message>
</context>
<context>
    <name>BasicDialogTextField</name>
    <message>
        <source>Layer height</source>
        <translation>层高</translation>
    </message>
    <message>
        <source>Print speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Z offset</source>
        <translation>Z 偏移</translation>
    </message>
    <message>
        <source>Wall line count</source>
        <translation>墙线数</translation>
    </message>
    <message>
        <source>Infill density</source>
        <translation>填充密度</translation>
    </message>
</context>
<context>
    <name>BasicGroupBox</name>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Nozzle: 0.4 mm</source>
        <translation>喷嘴：0.4 mm</translation>
    </message>
    <message>
        <source>Volume: 220 x 220 x 250 mm</source>
        <translation>成型尺寸：220 x 220 x 250 mm</translation>
    </message>
    <message>
        <source>Extruders: 1</source>
        <translation>挤出机：1</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>耗材</translation>
    </message>
    <message>
        <source>PLA, 1.75 mm</source>
        <translation>PLA，1.75 mm</translation>
    </message>
    <message>
        <source>Cost: 14.00 / kg</source>
        <translation>成本：14.00 / kg</translation>
    </message>
</context>
<context>
    <name>BasicLoginTextEdit</name>
    <message>
        <source>E-mail or phone number</source>
        <translation>邮箱或手机号码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>搜索模型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>手机号</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>BasicMenuBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Login succeeded. Click to view your personal space.</source>
        <translation>登录成功。点击查看您的个人空间。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Print Information</source>
        <translation>打印信息</translation>
    </message>
</context>
<context>
    <name>BasicMenuBarDialogs</name>
    <message>
        <source>Not logged in to Plyvo Cloud, Unable to current operation, Do you want to log in?</source>
        <translation>未登录 Plyvo 云，无法执行当前操作，是否登录？</translation>
    </message>
</context>
<context>
    <name>BasicMenuBarStyle</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>Save and exit ? </source>
        <translation>保存并退出？ </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Next time it will not pop up, remember that?</source>
        <translation>下次不再弹出，记住吗？</translation>
    </message>
</context>
<context>
    <name>BasicRadioButton</name>
    <message>
        <source>Lines</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>螺旋二十四面体</translation>
    </message>
</context>
<context>
    <name>BasicScrollView</name>
    <message>
        <source>Layer %1: 0.20 mm, outer wall, infill 15 %, travel</source>
        <translation>第 %1 层：0.20 mm，外壁，填充 15 %，空驶</translation>
    </message>
</context>
<context>
    <name>BasicSplitView</name>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G 代码</translation>
    </message>
</context>
<context>
    <name>BasicTabBar</name>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>墙</translation>
    </message>
    <message>
        <source>Wall count</source>
        <translation>墙层数</translation>
    </message>
</context>
<context>
    <name>BasicTabButton</name>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>挤出机</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G 代码</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>BasicTextField</name>
    <message>
        <source>Material name</source>
        <translation>耗材名称</translation>
    </message>
    <message>
        <source>Filament diameter</source>
        <translation>耗材直径</translation>
    </message>
    <message>
        <source>Material type</source>
        <translation>材料类型</translation>
    </message>
</context>
<context>
    <name>BasicTooltip</name>
    <message>
        <source>Slice</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Slice the models on the plate</source>
        <translation>对平台上的模型进行切片</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Save the G-code</source>
        <translation>保存 G 代码</translation>
    </message>
</context>
<context>
    <name>BasicUseInfoItem</name>
    <message>
        <source>Import Gcode</source>
        <translation>导入 G 代码</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>导入模型</translation>
    </message>
    <message>
        <source>Share The Model Group(Copy Link)</source>
        <translation>分享模型组（复制链接）</translation>
    </message>
    <message>
        <source>Print Gcode</source>
        <translation>打印 G 代码</translation>
    </message>
    <message>
        <source>UnCollect</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Delete Gcode</source>
        <translation>删除 G 代码</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
</context>
<context>
    <name>BasicVideoItem</name>
    <message>
        <source>No camera detected, unable to use this function</source>
        <translation>未检测到摄像头，无法使用此功能</translation>
    </message>
    <message>
        <source>video loading ...</source>
        <translation>视频加载中...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>添加摄像头</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CameraPosButton</name>
    <message>
        <source>Home view</source>
        <translation>主视图</translation>
    </message>
</context>
<context>
    <name>CanvasController</name>
    <message>
        <source>Pictures cannot be chosen here</source>
        <translation>此处无法选择图片</translation>
    </message>
    <message>
        <source>The picture %1 cannot be found</source>
        <translation>找不到图片 %1</translation>
    </message>
    <message>
        <source>The picture %1 is empty</source>
        <translation>图片 %1 是空的</translation>
    </message>
    <message>
        <source>%1 is not a picture</source>
        <translation>%1 不是图片</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2 x %3 pixels (at most 100 megapixels)</source>
        <translation>图片 %1 太大：%2 x %3 像素（最多 1 亿像素）</translation>
    </message>
    <message>
        <source>%1 is not a picture: %2</source>
        <translation>%1 不是图片：%2</translation>
    </message>
    <message>
        <source>There is no canvas for the picture %1</source>
        <translation>没有可放置图片 %1 的画布</translation>
    </message>
    <message>
        <source>The picture %1 cannot be prepared for the canvas</source>
        <translation>无法为画布准备图片 %1</translation>
    </message>
    <message>
        <source>The canvas cannot show the picture %1</source>
        <translation>画布无法显示图片 %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Choose a picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Other picture...</source>
        <translation>其他图片...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>CanvasPanelHost</name>
    <message>
        <source>The picture could not be processed: %1</source>
        <translation>无法处理图片：%1</translation>
    </message>
    <message>
        <source>A picture is still being processed: generate again when it is done</source>
        <translation>仍有图片正在处理：处理完成后请重新生成</translation>
    </message>
    <message>
        <source>The work speed is 0: set a work speed first</source>
        <translation>工作速度为 0：请先设置工作速度</translation>
    </message>
    <message>
        <source>There is nothing to engrave: add a shape, a text or a picture</source>
        <translation>没有可雕刻的内容：请添加形状、文字或图片</translation>
    </message>
    <message>
        <source>No G-code written: %1</source>
        <translation>未写入 G-code：%1</translation>
    </message>
    <message>
        <source>G-code written to %1: %2 lines, %3 x %4 mm</source>
        <translation>G-code 已写入 %1：%2 行，%3 x %4 毫米</translation>
    </message>
</context>
<context>
    <name>CanvasPanels</name>
    <message>
        <source>%1: %2 x %3 px</source>
        <translation>%1：%2 x %3 像素</translation>
    </message>
</context>
<context>
    <name>CanvasParamRow</name>
    <message>
        <source>Work speed</source>
        <translation>工作速度</translation>
    </message>
    <message>
        <source>Laser power</source>
        <translation>激光功率</translation>
    </message>
</context>
<context>
    <name>CloneNumDlg</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Clone Number:</source>
        <translation>克隆数量：</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ClonePanel</name>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Clone Number:</source>
        <translation>克隆数量：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CloseProFileDlg</name>
    <message>
        <source>Close information</source>
        <translation>关闭信息</translation>
    </message>
    <message>
        <source>Save Project Before Exiting?</source>
        <translation>退出前保存项目？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CloudAccount</name>
    <message>
        <source>The account or the password is wrong</source>
        <translation>账号或密码错误</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>此手机号未注册</translation>
    </message>
    <message>
        <source>Please wait %1 s before asking for another code</source>
        <translation>请等待 %1 秒后再获取验证码</translation>
    </message>
    <message>
        <source>Plyvo Cloud: your verification code is %1. It is valid for %2 minutes.</source>
        <translation>Plyvo 云：您的验证码是 %1，%2 分钟内有效。</translation>
    </message>
    <message>
        <source>Please ask for a verification code first</source>
        <translation>请先获取验证码</translation>
    </message>
    <message>
        <source>The verification code has expired, please ask for a new one</source>
        <translation>验证码已过期，请重新获取</translation>
    </message>
    <message>
        <source>Too many wrong codes, please ask for a new one</source>
        <translation>错误次数过多，请重新获取验证码</translation>
    </message>
    <message>
        <source>The verification code is wrong (%1 tries left)</source>
        <translation>验证码错误（还剩 %1 次）</translation>
    </message>
    <message>
        <source>No sign-in QR code to scan</source>
        <translation>没有可扫描的登录二维码</translation>
    </message>
    <message>
        <source>This QR code has expired</source>
        <translation>此二维码已过期</translation>
    </message>
    <message>
        <source>QR code scanned: signing in on the computer</source>
        <translation>二维码已扫描：正在电脑上登录</translation>
    </message>
    <message>
        <source>Your sign-in has expired, please log in again</source>
        <translation>登录已过期，请重新登录</translation>
    </message>
</context>
<context>
    <name>CloudPhone</name>
    <message>
        <source>Simulated phone</source>
        <translation>模拟手机</translation>
    </message>
    <message>
        <source>Scan the QR code on the screen</source>
        <translation>扫描屏幕上的二维码</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>CloudRelays</name>
    <message>
        <source>Sign in to Plyvo Cloud first</source>
        <translation>请先登录 Plyvo 云</translation>
    </message>
    <message>
        <source>The sign-in dialog is not available</source>
        <translation>登录对话框不可用</translation>
    </message>
    <message>
        <source>Signed in to Plyvo Cloud as %1</source>
        <translation>已以 %1 身份登录 Plyvo 云</translation>
    </message>
    <message>
        <source>Link copied to the clipboard</source>
        <translation>链接已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>CloudUploads</name>
    <message>
        <source>The connection to Plyvo Cloud was cut at 60 %</source>
        <translation>与 Plyvo 云的连接在 60 % 时中断</translation>
    </message>
</context>
<context>
    <name>CloudWebPage</name>
    <message>
        <source>Web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>The simulated host opens no browser. The page asked for:</source>
        <translation>模拟主机不会打开浏览器。请求的页面：</translation>
    </message>
</context>
<context>
    <name>ColorLegendRow</name>
    <message>
        <source>Outer wall</source>
        <translation>外壁</translation>
    </message>
    <message>
        <source>Inner wall</source>
        <translation>内壁</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
</context>
<context>
    <name>ComLaserPrinterSelectDlg</name>
    <message>
        <source>Print Select</source>
        <translation>打印所选</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>导出到</translation>
    </message>
</context>
<context>
    <name>ComOnLineWifiDlg</name>
    <message>
        <source>The printer was not added: the %1 is not valid.</source>
        <translation>未添加打印机：%1 无效。</translation>
    </message>
    <message>
        <source>The printer was not added: check its name, Ip Address and Mac Address.</source>
        <translation>未添加打印机：请检查其名称、IP 地址和 MAC 地址。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>zip</source>
        <translation>zip</translation>
    </message>
</context>
<context>
    <name>ComPrinterSelectDlg</name>
    <message>
        <source>PlyvoCloud</source>
        <translation>Plyvo 云</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>上传到</translation>
    </message>
    <message>
        <source>Upload Select</source>
        <translation>上传所选</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ComWifiTableInfoDlg</name>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CopyRightDlg</name>
    <message>
        <source>Portions Copyright</source>
        <translation>部分版权</translation>
    </message>
    <message>
        <source>The license agreement for all of the following programs (libraries) is part of the Application License Agreement:</source>
        <translation>以下所有程序（库）的许可协议均为本应用程序许可协议的一部分：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CusSkinButton</name>
    <message>
        <source>skin</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
</context>
<context>
    <name>CusSkinButton_Image</name>
    <message>
        <source>Move X+</source>
        <translation>X+ 移动</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CusSkinPopup</name>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>CusTableView</name>
    <message>
        <source> Busy</source>
        <translation> 忙碌</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> 就绪</translation>
    </message>
    <message>
        <source> Finished</source>
        <translation> 已完成</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Ip Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 地址</translation>
    </message>
    <message>
        <source>Task Status</source>
        <translation>任务状态</translation>
    </message>
</context>
<context>
    <name>CusWizardHome</name>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>1. You can click open file, open project, close, save as, etc. 
2. The toolbar can set language, preferences, etc. 
3. Click 'help' for more information.</source>
        <translation>1. 可以点击打开文件、打开项目、关闭、另存为等。
2. 工具栏可以设置语言、偏好设置等。
3. 点击“帮助”获取更多信息。</translation>
    </message>
    <message>
        <source>Control Buttons</source>
        <translation>控制按钮</translation>
    </message>
    <message>
        <source>1. Window maximizing.
2. Window minimizing.
3. Close window</source>
        <translation>1. 窗口最大化。
2. 窗口最小化。
3. 关闭窗口</translation>
    </message>
    <message>
        <source>Machine Selection</source>
        <translation>机型选择</translation>
    </message>
    <message>
        <source>1. Add Printer: select printer type and add.
2. Manage printers: manage the added printers, such as deleting and modifying parameters.</source>
        <translation>1. 添加打印机：选择打印机类型并添加。
2. 管理打印机：管理已添加的打印机，如删除和修改参数。</translation>
    </message>
    <message>
        <source>Right Pane</source>
        <translation>右侧面板</translation>
    </message>
    <message>
        <source>1. Model List: displays the list of model files.
2. Parameter configuration: set slice related parameters.
3. Start slicing: slicing the model.</source>
        <translation>1. 模型列表：显示模型文件列表。
2. 参数配置：设置切片相关参数。
3. 开始切片：对模型进行切片。</translation>
    </message>
    <message>
        <source>Wizard Buttons</source>
        <translation>向导按钮</translation>
    </message>
    <message>
        <source>Explain the general function of the software</source>
        <translation>介绍软件的基本功能</translation>
    </message>
</context>
<context>
    <name>CusWizardPage</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>CustomCheckBox</name>
    <message>
        <source>CheckBox</source>
        <translation>复选框</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton</name>
    <message>
        <source>RadioButton</source>
        <translation>单选按钮</translation>
    </message>
</context>
<context>
    <name>DeviceService</name>
    <message>
        <source>The printer is not in this account</source>
        <translation>该打印机不在此账号中</translation>
    </message>
    <message>
        <source>The printer is offline</source>
        <translation>打印机离线</translation>
    </message>
    <message>
        <source>No file was chosen</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>The printer is busy</source>
        <translation>打印机忙碌</translation>
    </message>
    <message>
        <source>The printer did not start</source>
        <translation>打印机未启动</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>未知命令</translation>
    </message>
    <message>
        <source>The printer cannot %1 now</source>
        <translation>打印机现在无法%1</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <translation>%1 %2 超出 %3 到 %4 的范围</translation>
    </message>
    <message>
        <source>Nozzle temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>Bed temperature</source>
        <translation>热床温度</translation>
    </message>
    <message>
        <source>Print speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>风扇开关</translation>
    </message>
    <message>
        <source>The printer is printing</source>
        <translation>打印机正在打印</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>未知命令 %1</translation>
    </message>
</context>
<context>
    <name>EditProfile</name>
    <message>
        <source>new</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳质量</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置：</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>耗材：</translation>
    </message>
    <message>
        <source>Adhesion type:</source>
        <translation>附着类型：</translation>
    </message>
    <message>
        <source>Generate Support:</source>
        <translation>生成支撑：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Advance setting</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Invalid parameter!!</source>
        <translation>参数无效！！</translation>
    </message>
    <message>
        <source>Layer Height:</source>
        <translation>层高：</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>线宽：</translation>
    </message>
    <message>
        <source>Wall line count:</source>
        <translation>墙线数：</translation>
    </message>
    <message>
        <source>Infill sparse density:</source>
        <translation>填充密度：</translation>
    </message>
    <message>
        <source>Support Overhang Angle:</source>
        <translation>支撑悬垂角度：</translation>
    </message>
    <message>
        <source>Support Density:</source>
        <translation>支撑密度：</translation>
    </message>
    <message>
        <source>Small Feature Max Length:</source>
        <translation>小特征最大长度：</translation>
    </message>
    <message>
        <source>Printing Temperature:</source>
        <translation>打印温度：</translation>
    </message>
    <message>
        <source>Build Plate Temperature:</source>
        <translation>热床温度：</translation>
    </message>
    <message>
        <source>Print Speed:</source>
        <translation>打印速度：</translation>
    </message>
    <message>
        <source>Infill Speed:</source>
        <translation>填充速度：</translation>
    </message>
    <message>
        <source>Wall Speed:</source>
        <translation>墙体速度：</translation>
    </message>
    <message>
        <source>Support Flow:</source>
        <translation>支撑流量：</translation>
    </message>
    <message>
        <source>Infill Flow:</source>
        <translation>填充流量：</translation>
    </message>
    <message>
        <source>Wall Flow:</source>
        <translation>墙体流量：</translation>
    </message>
    <message>
        <source>Small Feature Speed:</source>
        <translation>小特征速度：</translation>
    </message>
</context>
<context>
    <name>EditProfileByFilter</name>
    <message>
        <source>new</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳质量</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>配置：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>专家</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Invalid parameter!!</source>
        <translation>参数无效！！</translation>
    </message>
</context>
<context>
    <name>EnableButton</name>
    <message>
        <source>Pick</source>
        <translation>选取</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
</context>
<context>
    <name>EngraveJob</name>
    <message>
        <source>Plotter G-code</source>
        <translation>绘图仪 G-code</translation>
    </message>
    <message>
        <source>Laser G-code</source>
        <translation>激光 G-code</translation>
    </message>
</context>
<context>
    <name>FDMFooterPanel</name>
    <message>
        <source>Suspend</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Printing Speed:</source>
        <translation>打印速度：</translation>
    </message>
    <message>
        <source>Preview way</source>
        <translation>预览方式</translation>
    </message>
    <message>
        <source>Each step</source>
        <translation>逐步</translation>
    </message>
    <message>
        <source>Each floor</source>
        <translation>逐层</translation>
    </message>
    <message>
        <source>Only Show</source>
        <translation>仅显示</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Steps Number:</source>
        <translation>步数：</translation>
    </message>
    <message>
        <source>Layers Number:</source>
        <translation>层数：</translation>
    </message>
</context>
<context>
    <name>FDMPreviewPanel</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Upload Gcode</source>
        <translation>上传 G 代码</translation>
    </message>
    <message>
        <source>Cancel Preview</source>
        <translation>取消预览</translation>
    </message>
    <message>
        <source>USB online printing</source>
        <translation>USB 联机打印</translation>
    </message>
</context>
<context>
    <name>FDMRightPanel</name>
    <message>
        <source>Print report</source>
        <translation>打印报告</translation>
    </message>
    <message>
        <source>Printing time: </source>
        <translation>打印时间： </translation>
    </message>
    <message>
        <source>Material length: </source>
        <translation>耗材长度： </translation>
    </message>
    <message>
        <source>Material weight: </source>
        <translation>耗材重量： </translation>
    </message>
    <message>
        <source>Material money: </source>
        <translation>耗材费用： </translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <translation>在预览中显示</translation>
    </message>
    <message>
        <source>Printing platform</source>
        <translation>打印平台</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>喷嘴</translation>
    </message>
    <message>
        <source>Color Show</source>
        <translation>颜色显示</translation>
    </message>
    <message>
        <source>G-Code</source>
        <translation>G 代码</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>结构</translation>
    </message>
</context>
<context>
    <name>FdmPmDlg</name>
    <message>
        <source>USB Print</source>
        <translation>USB 打印</translation>
    </message>
    <message>
        <source>Suspend Successful</source>
        <translation>暂停成功</translation>
    </message>
    <message>
        <source>Suspend failure</source>
        <translation>暂停失败</translation>
    </message>
    <message>
        <source>Resume Successful</source>
        <translation>继续成功</translation>
    </message>
    <message>
        <source>Resume failure</source>
        <translation>继续失败</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Serial Port Number:</source>
        <translation>串口号：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Nozzle Temperature:</source>
        <translation>喷嘴温度：</translation>
    </message>
    <message>
        <source>Material Bed Temperature:</source>
        <translation>热床温度：</translation>
    </message>
    <message>
        <source>X Position:</source>
        <translation>X 位置：</translation>
    </message>
    <message>
        <source>Y Position:</source>
        <translation>Y 位置：</translation>
    </message>
    <message>
        <source>Z Position:</source>
        <translation>Z 位置：</translation>
    </message>
    <message>
        <source>Fun Speed:</source>
        <translation>风扇速度：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Printer console</source>
        <translation>打印机控制台</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>putin ASCII</source>
        <translation>输入 ASCII</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Gcode Files (*.gcode *.gco *.x3g)</source>
        <translation>G 代码文件 (*.gcode *.gco *.x3g)</translation>
    </message>
</context>
<context>
    <name>HostApp</name>
    <message>
        <source>Slice first: there is no G-code to print over USB</source>
        <translation>请先切片：没有可通过 USB 打印的 G-code</translation>
    </message>
    <message>
        <source>The G-code of the last slice could not be written</source>
        <translation>无法写入上次切片的 G-code</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>无法将偏好设置保存到 %1</translation>
    </message>
    <message>
        <source>Version %1 is skipped</source>
        <translation>已跳过版本 %1</translation>
    </message>
    <message>
        <source>Project "%1" saved</source>
        <translation>已保存项目“%1”</translation>
    </message>
    <message>
        <source>No project has been saved or opened yet</source>
        <translation>尚未保存或打开任何项目</translation>
    </message>
    <message>
        <source>Unknown command action "shell:%1"</source>
        <translation>未知的命令操作“shell:%1”</translation>
    </message>
</context>
<context>
    <name>HostClone</name>
    <message>
        <source>Clone count "%1" is not 1 to 9: nothing cloned</source>
        <translation>克隆数量“%1”不在 1 到 9 之间：未克隆</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>未选择模型</translation>
    </message>
</context>
<context>
    <name>HostCommands</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>最近项目</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近文件</translation>
    </message>
    <message>
        <source>calibration_cube.stl</source>
        <translation>calibration_cube.stl</translation>
    </message>
    <message>
        <source>benchy.3mf</source>
        <translation>benchy.3mf</translation>
    </message>
    <message>
        <source>missing_bracket.stl</source>
        <translation>missing_bracket.stl</translation>
    </message>
    <message>
        <source>Clear Recent Files</source>
        <translation>清除最近文件</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>导入图片</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Export Model as STL</source>
        <translation>导出模型为 STL</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>导出 G 代码</translation>
    </message>
    <message>
        <source>Upload G-code to Cloud</source>
        <translation>上传 G 代码到云端</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete Selected Model</source>
        <translation>删除所选模型</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>全选模型</translation>
    </message>
    <message>
        <source>Clear All Models</source>
        <translation>清除所有模型</translation>
    </message>
    <message>
        <source>Clone Model</source>
        <translation>克隆模型</translation>
    </message>
    <message>
        <source>Merge Models</source>
        <translation>合并模型</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>拆分模型</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>后视图</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>顶视图</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>底视图</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>投影</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Show Model List</source>
        <translation>显示模型列表</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Preview Legend</source>
        <translation>预览图例</translation>
    </message>
    <message>
        <source>Wide Tool Bar</source>
        <translation>宽工具栏</translation>
    </message>
    <message>
        <source>Command Tool Bar</source>
        <translation>命令工具栏</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>标准模型</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圆柱</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圆锥</translation>
    </message>
    <message>
        <source>Damaged Part</source>
        <translation>损坏的零件</translation>
    </message>
    <message>
        <source>Oversized Model</source>
        <translation>超大模型</translation>
    </message>
    <message>
        <source>Auto Arrange</source>
        <translation>自动摆放</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Center Model</source>
        <translation>模型居中</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 镜像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 镜像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 镜像</translation>
    </message>
    <message>
        <source>Repair Model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Edit Supports</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Fit to Build Volume</source>
        <translation>适配打印尺寸</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>FDM Printing</source>
        <translation>FDM 打印</translation>
    </message>
    <message>
        <source>Laser Engraving</source>
        <translation>激光雕刻</translation>
    </message>
    <message>
        <source>Pen Plotting</source>
        <translation>笔绘</translation>
    </message>
    <message>
        <source>Benchmark Model</source>
        <translation>基准模型</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Start Slice</source>
        <translation>开始切片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Preview Printer</source>
        <translation>预览打印机</translation>
    </message>
    <message>
        <source>Single Nozzle</source>
        <translation>单喷嘴</translation>
    </message>
    <message>
        <source>Two Nozzles</source>
        <translation>双喷嘴</translation>
    </message>
    <message>
        <source>Resin</source>
        <translation>光固化</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Printer Manager</source>
        <translation>打印机管理</translation>
    </message>
    <message>
        <source>Material Manager</source>
        <translation>耗材管理</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>模型库</translation>
    </message>
    <message>
        <source>Sign In to Plyvo Cloud</source>
        <translation>登录 Plyvo 云</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>USB Print</source>
        <translation>USB 打印</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Simulation Controls</source>
        <translation>模拟控制</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>更新说明</translation>
    </message>
    <message>
        <source>Show Log Folder</source>
        <translation>显示日志文件夹</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>About Plyvo Print</source>
        <translation>关于 Plyvo Print</translation>
    </message>
    <message>
        <source>Reset All Model Positions</source>
        <translation>重置所有模型位置</translation>
    </message>
</context>
<context>
    <name>HostJob</name>
    <message>
        <source>%1 cancelled</source>
        <translation>%1 已取消</translation>
    </message>
</context>
<context>
    <name>HostReceiver</name>
    <message>
        <source>Confirmed</source>
        <translation>已确认</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Projects cannot be saved here</source>
        <translation>此处无法保存项目</translation>
    </message>
    <message>
        <source>Project "%1" saved</source>
        <translation>已保存项目“%1”</translation>
    </message>
    <message>
        <source>Clone count "%1" is not 1 to 9: nothing cloned</source>
        <translation>克隆数量“%1”不在 1 到 9 之间：未克隆</translation>
    </message>
    <message>
        <source>No model is selected: nothing cloned</source>
        <translation>未选择模型：未克隆</translation>
    </message>
    <message>
        <source>The saving interval "%1" is not a number of minutes; it stays %2</source>
        <translation>保存间隔“%1”不是分钟数；保持为 %2</translation>
    </message>
    <message>
        <source>The saving interval is at least one minute; it is set to 1</source>
        <translation>保存间隔至少为一分钟；已设为 1</translation>
    </message>
    <message>
        <source>Automatic saving is off</source>
        <translation>自动保存已关闭</translation>
    </message>
    <message>
        <source>Preferences saved</source>
        <translation>偏好设置已保存</translation>
    </message>
    <message>
        <source>The project was not saved, so the application stays open: %1</source>
        <translation>项目未保存，因此应用程序保持打开：%1</translation>
    </message>
    <message>
        <source>no project folder</source>
        <translation>没有项目文件夹</translation>
    </message>
    <message>
        <source>Model scaled to the build volume</source>
        <translation>模型已缩放到成型空间大小</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) repaired</source>
        <translation>
            <numerusform>已修复 %n 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to repair</source>
        <translation>没有需要修复的内容</translation>
    </message>
    <message>
        <source>Searching for printers on the network ...</source>
        <translation>正在网络上搜索打印机……</translation>
    </message>
    <message>
        <source>Sending the slice to the printer ...</source>
        <translation>正在将切片发送到打印机……</translation>
    </message>
    <message>
        <source>No profile to edit</source>
        <translation>没有可编辑的配置</translation>
    </message>
    <message>
        <source>Profile edit of an unknown setting ignored: %1</source>
        <translation>已忽略对未知设置的配置编辑：%1</translation>
    </message>
    <message>
        <source>Profile edited: %1 = %2</source>
        <translation>配置已编辑：%1 = %2</translation>
    </message>
    <message>
        <source>No profile to reset</source>
        <translation>没有可重置的配置</translation>
    </message>
    <message>
        <source>Profile %1 reset to its saved values</source>
        <translation>配置 %1 已重置为保存的值</translation>
    </message>
    <message>
        <source>The profile could not be saved</source>
        <translation>无法保存配置</translation>
    </message>
    <message>
        <source>Profile %1 saved (%2 own values)</source>
        <translation>配置 %1 已保存（%2 个自有值）</translation>
    </message>
    <message>
        <source>The profile "%1" was not created: the name is empty or taken</source>
        <translation>未创建配置“%1”：名称为空或已被使用</translation>
    </message>
    <message>
        <source>The profile %1 to copy from does not exist: the new profile starts from the defaults</source>
        <translation>要复制的配置 %1 不存在：新配置从默认值开始</translation>
    </message>
    <message>
        <source>The profile "%1" was not created</source>
        <translation>未创建配置“%1”</translation>
    </message>
    <message>
        <source>Profile %1 created for %2 with %3, copied from %4</source>
        <translation>已为 %2 和 %3 创建配置 %1，复制自 %4</translation>
    </message>
    <message>
        <source>the defaults</source>
        <translation>默认值</translation>
    </message>
    <message>
        <source>Profile %1 deleted</source>
        <translation>配置 %1 已删除</translation>
    </message>
</context>
<context>
    <name>HostSettings</name>
    <message>
        <source>Machine</source>
        <translation>机器</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>外壳</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>耗材</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>空驶</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Adhesion</source>
        <translation>附着</translation>
    </message>
    <message>
        <source>Dual Extrusion</source>
        <translation>双挤出</translation>
    </message>
    <message>
        <source>Mesh Fixes</source>
        <translation>网格修复</translation>
    </message>
    <message>
        <source>Special Modes</source>
        <translation>特殊模式</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>实验性</translation>
    </message>
    <message>
        <source>Machine Width</source>
        <translation>机器宽度</translation>
    </message>
    <message>
        <source>Machine Depth</source>
        <translation>机器深度</translation>
    </message>
    <message>
        <source>Machine Height</source>
        <translation>机器高度</translation>
    </message>
    <message>
        <source>Build Plate Shape</source>
        <translation>平台形状</translation>
    </message>
    <message>
        <source>Has Heated Build Plate</source>
        <translation>有热床</translation>
    </message>
    <message>
        <source>Is Center Origin</source>
        <translation>原点居中</translation>
    </message>
    <message>
        <source>Number of Extruders</source>
        <translation>挤出机数量</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>喷嘴直径</translation>
    </message>
    <message>
        <source>G-code Flavor</source>
        <translation>G 代码风格</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>开始 G 代码</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>结束 G 代码</translation>
    </message>
    <message>
        <source>Disallowed Areas</source>
        <translation>禁止区域</translation>
    </message>
    <message>
        <source>Machine Head &amp; Fan Polygon</source>
        <translation>打印头和风扇轮廓</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>龙门高度</translation>
    </message>
    <message>
        <source>Maximum Speed X</source>
        <translation>X 轴最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed Y</source>
        <translation>Y 轴最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed Z</source>
        <translation>Z 轴最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed E</source>
        <translation>E 轴最大速度</translation>
    </message>
    <message>
        <source>Maximum Acceleration X</source>
        <translation>X 轴最大加速度</translation>
    </message>
    <message>
        <source>Maximum Acceleration Y</source>
        <translation>Y 轴最大加速度</translation>
    </message>
    <message>
        <source>Maximum Acceleration Z</source>
        <translation>Z 轴最大加速度</translation>
    </message>
    <message>
        <source>Maximum Filament Acceleration</source>
        <translation>耗材最大加速度</translation>
    </message>
    <message>
        <source>Default X-Y Jerk</source>
        <translation>默认 X-Y 抖动速度</translation>
    </message>
    <message>
        <source>Default Z Jerk</source>
        <translation>默认 Z 抖动速度</translation>
    </message>
    <message>
        <source>Minimal Time Standby Temperature</source>
        <translation>待机温度最短时间</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>层高</translation>
    </message>
    <message>
        <source>Initial Layer Height</source>
        <translation>首层高度</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Wall Line Width</source>
        <translation>墙线宽</translation>
    </message>
    <message>
        <source>Outer Wall Line Width</source>
        <translation>外墙线宽</translation>
    </message>
    <message>
        <source>Inner Wall(s) Line Width</source>
        <translation>内墙线宽</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>顶部/底部线宽</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>填充线宽</translation>
    </message>
    <message>
        <source>Skirt/Brim Line Width</source>
        <translation>裙边/边沿线宽</translation>
    </message>
    <message>
        <source>Support Line Width</source>
        <translation>支撑线宽</translation>
    </message>
    <message>
        <source>Support Interface Line Width</source>
        <translation>支撑接触面线宽</translation>
    </message>
    <message>
        <source>Prime Tower Line Width</source>
        <translation>擦料塔线宽</translation>
    </message>
    <message>
        <source>Initial Layer Line Width</source>
        <translation>首层线宽</translation>
    </message>
    <message>
        <source>Use Adaptive Layers</source>
        <translation>使用自适应层高</translation>
    </message>
    <message>
        <source>Adaptive Layers Maximum Variation</source>
        <translation>自适应层高最大变化</translation>
    </message>
    <message>
        <source>Adaptive Layers Variation Step Size</source>
        <translation>自适应层高变化步长</translation>
    </message>
    <message>
        <source>Adaptive Layers Topography Size</source>
        <translation>自适应层高地形尺寸</translation>
    </message>
    <message>
        <source>Wall Thickness</source>
        <translation>墙厚</translation>
    </message>
    <message>
        <source>Wall Line Count</source>
        <translation>墙线数</translation>
    </message>
    <message>
        <source>Outer Wall Wipe Distance</source>
        <translation>外墙擦拭距离</translation>
    </message>
    <message>
        <source>Outer Wall Extruder</source>
        <translation>外墙挤出机</translation>
    </message>
    <message>
        <source>Inner Wall Extruder</source>
        <translation>内墙挤出机</translation>
    </message>
    <message>
        <source>Outer Wall Inset</source>
        <translation>外墙内缩</translation>
    </message>
    <message>
        <source>Optimize Wall Printing Order</source>
        <translation>优化墙打印顺序</translation>
    </message>
    <message>
        <source>Wall Ordering</source>
        <translation>墙顺序</translation>
    </message>
    <message>
        <source>Alternate Extra Wall</source>
        <translation>交替额外墙</translation>
    </message>
    <message>
        <source>Print Thin Walls</source>
        <translation>打印薄壁</translation>
    </message>
    <message>
        <source>Minimum Wall Line Width</source>
        <translation>最小墙线宽</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>水平扩展</translation>
    </message>
    <message>
        <source>Initial Layer Horizontal Expansion</source>
        <translation>首层水平扩展</translation>
    </message>
    <message>
        <source>Hole Horizontal Expansion</source>
        <translation>孔洞水平扩展</translation>
    </message>
    <message>
        <source>Z Seam Alignment</source>
        <translation>Z 缝对齐</translation>
    </message>
    <message>
        <source>Z Seam Position</source>
        <translation>Z 缝位置</translation>
    </message>
    <message>
        <source>Z Seam X</source>
        <translation>Z 缝 X</translation>
    </message>
    <message>
        <source>Z Seam Y</source>
        <translation>Z 缝 Y</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>缝角偏好</translation>
    </message>
    <message>
        <source>Z Seam Relative</source>
        <translation>Z 缝相对</translation>
    </message>
    <message>
        <source>Top/Bottom Thickness</source>
        <translation>顶部/底部厚度</translation>
    </message>
    <message>
        <source>Top Thickness</source>
        <translation>顶部厚度</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>顶部层数</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底部厚度</translation>
    </message>
    <message>
        <source>Bottom Layers</source>
        <translation>底部层数</translation>
    </message>
    <message>
        <source>Initial Bottom Layers</source>
        <translation>初始底部层数</translation>
    </message>
    <message>
        <source>Top/Bottom Pattern</source>
        <translation>顶部/底部图案</translation>
    </message>
    <message>
        <source>Bottom Pattern Initial Layer</source>
        <translation>首层底部图案</translation>
    </message>
    <message>
        <source>Top/Bottom Line Directions</source>
        <translation>顶部/底部走线方向</translation>
    </message>
    <message>
        <source>No Skin in Z Gaps</source>
        <translation>Z 间隙中无表层</translation>
    </message>
    <message>
        <source>Skin Overlap Percentage</source>
        <translation>表层重叠百分比</translation>
    </message>
    <message>
        <source>Skin Removal Width</source>
        <translation>表层移除宽度</translation>
    </message>
    <message>
        <source>Skin Expand Distance</source>
        <translation>表层扩展距离</translation>
    </message>
    <message>
        <source>Minimum Skin Width for Expansion</source>
        <translation>扩展最小表层宽度</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>启用熨平</translation>
    </message>
    <message>
        <source>Iron Only Highest Layer</source>
        <translation>仅熨平最高层</translation>
    </message>
    <message>
        <source>Ironing Pattern</source>
        <translation>熨平图案</translation>
    </message>
    <message>
        <source>Ironing Line Spacing</source>
        <translation>熨平线间距</translation>
    </message>
    <message>
        <source>Ironing Flow</source>
        <translation>熨平流量</translation>
    </message>
    <message>
        <source>Ironing Inset</source>
        <translation>熨平内缩</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>熨平速度</translation>
    </message>
    <message>
        <source>Infill Extruder</source>
        <translation>填充挤出机</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Infill Line Distance</source>
        <translation>填充线间距</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>填充图案</translation>
    </message>
    <message>
        <source>Connect Infill Lines</source>
        <translation>连接填充线</translation>
    </message>
    <message>
        <source>Connect Infill Polygons</source>
        <translation>连接填充多边形</translation>
    </message>
    <message>
        <source>Infill Line Directions</source>
        <translation>填充走线方向</translation>
    </message>
    <message>
        <source>Infill X Offset</source>
        <translation>填充 X 偏移</translation>
    </message>
    <message>
        <source>Infill Y Offset</source>
        <translation>填充 Y 偏移</translation>
    </message>
    <message>
        <source>Randomize Infill Start</source>
        <translation>随机填充起点</translation>
    </message>
    <message>
        <source>Infill Line Multiplier</source>
        <translation>填充线倍增</translation>
    </message>
    <message>
        <source>Extra Infill Wall Count</source>
        <translation>额外填充墙数</translation>
    </message>
    <message>
        <source>Cubic Subdivision Shell</source>
        <translation>立方体细分外壳</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>填充重叠百分比</translation>
    </message>
    <message>
        <source>Infill Wipe Distance</source>
        <translation>填充擦拭距离</translation>
    </message>
    <message>
        <source>Infill Layer Thickness</source>
        <translation>填充层厚</translation>
    </message>
    <message>
        <source>Gradual Infill Steps</source>
        <translation>渐进填充步数</translation>
    </message>
    <message>
        <source>Gradual Infill Step Height</source>
        <translation>渐进填充步高</translation>
    </message>
    <message>
        <source>Infill Before Walls</source>
        <translation>先填充后墙</translation>
    </message>
    <message>
        <source>Minimum Infill Area</source>
        <translation>最小填充面积</translation>
    </message>
    <message>
        <source>Infill Support</source>
        <translation>填充支撑</translation>
    </message>
    <message>
        <source>Infill Overhang Angle</source>
        <translation>填充悬垂角度</translation>
    </message>
    <message>
        <source>Skin Edge Support Thickness</source>
        <translation>表层边缘支撑厚度</translation>
    </message>
    <message>
        <source>Lightning Infill Support Angle</source>
        <translation>闪电填充支撑角度</translation>
    </message>
    <message>
        <source>Lightning Infill Prune Angle</source>
        <translation>闪电填充修剪角度</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直径</translation>
    </message>
    <message>
        <source>Auto Temperature</source>
        <translation>自动温度</translation>
    </message>
    <message>
        <source>Default Printing Temperature</source>
        <translation>默认打印温度</translation>
    </message>
    <message>
        <source>Build Volume Temperature</source>
        <translation>成型空间温度</translation>
    </message>
    <message>
        <source>Printing Temperature</source>
        <translation>打印温度</translation>
    </message>
    <message>
        <source>Printing Temperature Initial Layer</source>
        <translation>首层打印温度</translation>
    </message>
    <message>
        <source>Initial Printing Temperature</source>
        <translation>起始打印温度</translation>
    </message>
    <message>
        <source>Final Printing Temperature</source>
        <translation>最终打印温度</translation>
    </message>
    <message>
        <source>Extrusion Cool Down Speed Modifier</source>
        <translation>挤出降温速度修正</translation>
    </message>
    <message>
        <source>Default Build Plate Temperature</source>
        <translation>默认热床温度</translation>
    </message>
    <message>
        <source>Build Plate Temperature</source>
        <translation>热床温度</translation>
    </message>
    <message>
        <source>Build Plate Temperature Initial Layer</source>
        <translation>首层热床温度</translation>
    </message>
    <message>
        <source>Adhesion Tendency</source>
        <translation>附着倾向</translation>
    </message>
    <message>
        <source>Surface Energy</source>
        <translation>表面能</translation>
    </message>
    <message>
        <source>Scaling Factor Shrinkage Compensation</source>
        <translation>收缩补偿缩放系数</translation>
    </message>
    <message>
        <source>Crystalline Material</source>
        <translation>结晶材料</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message>
        <source>Wall Flow</source>
        <translation>墙流量</translation>
    </message>
    <message>
        <source>Outer Wall Flow</source>
        <translation>外墙流量</translation>
    </message>
    <message>
        <source>Inner Wall(s) Flow</source>
        <translation>内墙流量</translation>
    </message>
    <message>
        <source>Top/Bottom Flow</source>
        <translation>顶部/底部流量</translation>
    </message>
    <message>
        <source>Infill Flow</source>
        <translation>填充流量</translation>
    </message>
    <message>
        <source>Skirt/Brim Flow</source>
        <translation>裙边/边沿流量</translation>
    </message>
    <message>
        <source>Support Flow</source>
        <translation>支撑流量</translation>
    </message>
    <message>
        <source>Support Interface Flow</source>
        <translation>支撑接触面流量</translation>
    </message>
    <message>
        <source>Prime Tower Flow</source>
        <translation>擦料塔流量</translation>
    </message>
    <message>
        <source>Initial Layer Flow</source>
        <translation>首层流量</translation>
    </message>
    <message>
        <source>Standby Temperature</source>
        <translation>待机温度</translation>
    </message>
    <message>
        <source>Break Preparation Retracted Position</source>
        <translation>断料准备回抽位置</translation>
    </message>
    <message>
        <source>Break Preparation Retraction Speed</source>
        <translation>断料准备回抽速度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Infill Speed</source>
        <translation>填充速度</translation>
    </message>
    <message>
        <source>Wall Speed</source>
        <translation>墙速度</translation>
    </message>
    <message>
        <source>Outer Wall Speed</source>
        <translation>外墙速度</translation>
    </message>
    <message>
        <source>Inner Wall Speed</source>
        <translation>内墙速度</translation>
    </message>
    <message>
        <source>Top Surface Skin Speed</source>
        <translation>顶面表层速度</translation>
    </message>
    <message>
        <source>Top/Bottom Speed</source>
        <translation>顶部/底部速度</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>支撑速度</translation>
    </message>
    <message>
        <source>Support Infill Speed</source>
        <translation>支撑填充速度</translation>
    </message>
    <message>
        <source>Support Interface Speed</source>
        <translation>支撑接触面速度</translation>
    </message>
    <message>
        <source>Prime Tower Speed</source>
        <translation>擦料塔速度</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空驶速度</translation>
    </message>
    <message>
        <source>Initial Layer Speed</source>
        <translation>首层速度</translation>
    </message>
    <message>
        <source>Initial Layer Print Speed</source>
        <translation>首层打印速度</translation>
    </message>
    <message>
        <source>Initial Layer Travel Speed</source>
        <translation>首层空驶速度</translation>
    </message>
    <message>
        <source>Skirt/Brim Speed</source>
        <translation>裙边/边沿速度</translation>
    </message>
    <message>
        <source>Z Hop Speed</source>
        <translation>Z 抬升速度</translation>
    </message>
    <message>
        <source>Number of Slower Layers</source>
        <translation>慢速层数</translation>
    </message>
    <message>
        <source>Equalize Filament Flow</source>
        <translation>均衡耗材流量</translation>
    </message>
    <message>
        <source>Flow Equalization Ratio</source>
        <translation>流量均衡比例</translation>
    </message>
    <message>
        <source>Enable Acceleration Control</source>
        <translation>启用加速度控制</translation>
    </message>
    <message>
        <source>Print Acceleration</source>
        <translation>打印加速度</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>填充加速度</translation>
    </message>
    <message>
        <source>Wall Acceleration</source>
        <translation>墙加速度</translation>
    </message>
    <message>
        <source>Outer Wall Acceleration</source>
        <translation>外墙加速度</translation>
    </message>
    <message>
        <source>Top/Bottom Acceleration</source>
        <translation>顶部/底部加速度</translation>
    </message>
    <message>
        <source>Support Acceleration</source>
        <translation>支撑加速度</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>空驶加速度</translation>
    </message>
    <message>
        <source>Initial Layer Acceleration</source>
        <translation>首层加速度</translation>
    </message>
    <message>
        <source>Enable Jerk Control</source>
        <translation>启用抖动速度控制</translation>
    </message>
    <message>
        <source>Print Jerk</source>
        <translation>打印抖动速度</translation>
    </message>
    <message>
        <source>Infill Jerk</source>
        <translation>填充抖动速度</translation>
    </message>
    <message>
        <source>Wall Jerk</source>
        <translation>墙抖动速度</translation>
    </message>
    <message>
        <source>Top/Bottom Jerk</source>
        <translation>顶部/底部抖动速度</translation>
    </message>
    <message>
        <source>Travel Jerk</source>
        <translation>空驶抖动速度</translation>
    </message>
    <message>
        <source>Initial Layer Jerk</source>
        <translation>首层抖动速度</translation>
    </message>
    <message>
        <source>Small Feature Speed</source>
        <translation>小特征速度</translation>
    </message>
    <message>
        <source>Small Feature Initial Layer Speed</source>
        <translation>小特征首层速度</translation>
    </message>
    <message>
        <source>Small Feature Max Length</source>
        <translation>小特征最大长度</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>启用回抽</translation>
    </message>
    <message>
        <source>Retract at Layer Change</source>
        <translation>换层时回抽</translation>
    </message>
    <message>
        <source>Retraction Distance</source>
        <translation>回抽距离</translation>
    </message>
    <message>
        <source>Retraction Speed</source>
        <translation>回抽速度</translation>
    </message>
    <message>
        <source>Retraction Retract Speed</source>
        <translation>回抽速度（抽回）</translation>
    </message>
    <message>
        <source>Retraction Prime Speed</source>
        <translation>回抽装填速度</translation>
    </message>
    <message>
        <source>Retraction Extra Prime Amount</source>
        <translation>回抽额外装填量</translation>
    </message>
    <message>
        <source>Retraction Minimum Travel</source>
        <translation>回抽最小空驶</translation>
    </message>
    <message>
        <source>Maximum Retraction Count</source>
        <translation>最大回抽次数</translation>
    </message>
    <message>
        <source>Minimum Extrusion Distance Window</source>
        <translation>最小挤出距离窗口</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z 抬升高度</translation>
    </message>
    <message>
        <source>Z Hop When Retracted</source>
        <translation>回抽时 Z 抬升</translation>
    </message>
    <message>
        <source>Z Hop Only Over Printed Parts</source>
        <translation>仅在已打印部分上 Z 抬升</translation>
    </message>
    <message>
        <source>Z Hop After Extruder Switch</source>
        <translation>切换挤出机后 Z 抬升</translation>
    </message>
    <message>
        <source>Combing Mode</source>
        <translation>梳理模式</translation>
    </message>
    <message>
        <source>Max Comb Distance With No Retract</source>
        <translation>不回抽的最大梳理距离</translation>
    </message>
    <message>
        <source>Retract Before Outer Wall</source>
        <translation>外墙前回抽</translation>
    </message>
    <message>
        <source>Avoid Printed Parts When Traveling</source>
        <translation>空驶时避开已打印部分</translation>
    </message>
    <message>
        <source>Avoid Supports When Traveling</source>
        <translation>空驶时避开支撑</translation>
    </message>
    <message>
        <source>Travel Avoid Distance</source>
        <translation>空驶避让距离</translation>
    </message>
    <message>
        <source>Layer Start Position</source>
        <translation>层起点位置</translation>
    </message>
    <message>
        <source>Layer Start X</source>
        <translation>层起点 X</translation>
    </message>
    <message>
        <source>Layer Start Y</source>
        <translation>层起点 Y</translation>
    </message>
    <message>
        <source>Wipe Nozzle Between Layers</source>
        <translation>层间擦拭喷嘴</translation>
    </message>
    <message>
        <source>Wipe Move Distance</source>
        <translation>擦拭移动距离</translation>
    </message>
    <message>
        <source>Wipe Repeat Count</source>
        <translation>擦拭重复次数</translation>
    </message>
    <message>
        <source>Enable Print Cooling</source>
        <translation>启用打印冷却</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>风扇速度</translation>
    </message>
    <message>
        <source>Regular Fan Speed</source>
        <translation>常规风扇速度</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最大风扇速度</translation>
    </message>
    <message>
        <source>Regular/Maximum Fan Speed Threshold</source>
        <translation>常规/最大风扇速度阈值</translation>
    </message>
    <message>
        <source>Initial Fan Speed</source>
        <translation>初始风扇速度</translation>
    </message>
    <message>
        <source>Regular Fan Speed at Height</source>
        <translation>达到常规风扇速度的高度</translation>
    </message>
    <message>
        <source>Regular Fan Speed at Layer</source>
        <translation>达到常规风扇速度的层</translation>
    </message>
    <message>
        <source>Minimum Layer Time</source>
        <translation>最短单层时间</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>Lift Head</source>
        <translation>抬起打印头</translation>
    </message>
    <message>
        <source>Small Layer Printing Temperature</source>
        <translation>小层打印温度</translation>
    </message>
    <message>
        <source>Small Layer Minimum Temperature</source>
        <translation>小层最低温度</translation>
    </message>
    <message>
        <source>Bridge Fan Override</source>
        <translation>桥接风扇覆盖</translation>
    </message>
    <message>
        <source>Bridge Fan Speed</source>
        <translation>桥接风扇速度</translation>
    </message>
    <message>
        <source>Overhang Fan Speed</source>
        <translation>悬垂风扇速度</translation>
    </message>
    <message>
        <source>Overhang Fan Angle</source>
        <translation>悬垂风扇角度</translation>
    </message>
    <message>
        <source>Cooling Fan Number</source>
        <translation>冷却风扇编号</translation>
    </message>
    <message>
        <source>Fan Kick-Start</source>
        <translation>风扇启动加速</translation>
    </message>
    <message>
        <source>Fan Kick-Start Time</source>
        <translation>风扇启动加速时间</translation>
    </message>
    <message>
        <source>Generate Support</source>
        <translation>生成支撑</translation>
    </message>
    <message>
        <source>Support Extruder</source>
        <translation>支撑挤出机</translation>
    </message>
    <message>
        <source>Support Infill Extruder</source>
        <translation>支撑填充挤出机</translation>
    </message>
    <message>
        <source>First Layer Support Extruder</source>
        <translation>首层支撑挤出机</translation>
    </message>
    <message>
        <source>Support Interface Extruder</source>
        <translation>支撑接触面挤出机</translation>
    </message>
    <message>
        <source>Support Structure</source>
        <translation>支撑结构</translation>
    </message>
    <message>
        <source>Support Placement</source>
        <translation>支撑放置</translation>
    </message>
    <message>
        <source>Support Overhang Angle</source>
        <translation>支撑悬垂角度</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>支撑图案</translation>
    </message>
    <message>
        <source>Support Wall Line Count</source>
        <translation>支撑墙线数</translation>
    </message>
    <message>
        <source>Connect Support Lines</source>
        <translation>连接支撑线</translation>
    </message>
    <message>
        <source>Connect Support ZigZags</source>
        <translation>连接支撑锯齿线</translation>
    </message>
    <message>
        <source>Support Density</source>
        <translation>支撑密度</translation>
    </message>
    <message>
        <source>Support Line Distance</source>
        <translation>支撑线间距</translation>
    </message>
    <message>
        <source>Support Infill Line Directions</source>
        <translation>支撑填充走线方向</translation>
    </message>
    <message>
        <source>Support Z Distance</source>
        <translation>支撑 Z 距离</translation>
    </message>
    <message>
        <source>Support Top Distance</source>
        <translation>支撑顶部距离</translation>
    </message>
    <message>
        <source>Support Bottom Distance</source>
        <translation>支撑底部距离</translation>
    </message>
    <message>
        <source>Support X/Y Distance</source>
        <translation>支撑 X/Y 距离</translation>
    </message>
    <message>
        <source>Support Distance Priority</source>
        <translation>支撑距离优先级</translation>
    </message>
    <message>
        <source>Minimum Support X/Y Distance</source>
        <translation>最小支撑 X/Y 距离</translation>
    </message>
    <message>
        <source>Support Stair Step Height</source>
        <translation>支撑阶梯高度</translation>
    </message>
    <message>
        <source>Support Join Distance</source>
        <translation>支撑合并距离</translation>
    </message>
    <message>
        <source>Support Horizontal Expansion</source>
        <translation>支撑水平扩展</translation>
    </message>
    <message>
        <source>Support Infill Layer Thickness</source>
        <translation>支撑填充层厚</translation>
    </message>
    <message>
        <source>Gradual Support Infill Steps</source>
        <translation>渐进支撑填充步数</translation>
    </message>
    <message>
        <source>Minimum Support Area</source>
        <translation>最小支撑面积</translation>
    </message>
    <message>
        <source>Enable Support Interface</source>
        <translation>启用支撑接触面</translation>
    </message>
    <message>
        <source>Enable Support Roof</source>
        <translation>启用支撑顶板</translation>
    </message>
    <message>
        <source>Enable Support Floor</source>
        <translation>启用支撑底板</translation>
    </message>
    <message>
        <source>Support Interface Thickness</source>
        <translation>支撑接触面厚度</translation>
    </message>
    <message>
        <source>Support Interface Density</source>
        <translation>支撑接触面密度</translation>
    </message>
    <message>
        <source>Support Interface Pattern</source>
        <translation>支撑接触面图案</translation>
    </message>
    <message>
        <source>Minimum Support Interface Area</source>
        <translation>最小支撑接触面面积</translation>
    </message>
    <message>
        <source>Use Towers</source>
        <translation>使用塔</translation>
    </message>
    <message>
        <source>Tower Diameter</source>
        <translation>塔直径</translation>
    </message>
    <message>
        <source>Maximum Tower-Supported Diameter</source>
        <translation>塔支撑最大直径</translation>
    </message>
    <message>
        <source>Tower Roof Angle</source>
        <translation>塔顶角度</translation>
    </message>
    <message>
        <source>Drop Down Support Mesh</source>
        <translation>下延支撑网格</translation>
    </message>
    <message>
        <source>Tree Support Branch Angle</source>
        <translation>树状支撑分支角度</translation>
    </message>
    <message>
        <source>Tree Support Branch Diameter</source>
        <translation>树状支撑分支直径</translation>
    </message>
    <message>
        <source>Tree Support Tip Diameter</source>
        <translation>树状支撑末端直径</translation>
    </message>
    <message>
        <source>Tree Support Trunk Diameter</source>
        <translation>树状支撑主干直径</translation>
    </message>
    <message>
        <source>Tree Support Branch Diameter Angle</source>
        <translation>树状支撑分支直径角度</translation>
    </message>
    <message>
        <source>Tree Support Collision Resolution</source>
        <translation>树状支撑碰撞分辨率</translation>
    </message>
    <message>
        <source>Conical Support Angle</source>
        <translation>锥形支撑角度</translation>
    </message>
    <message>
        <source>Enable Conical Support</source>
        <translation>启用锥形支撑</translation>
    </message>
    <message>
        <source>Support Brim Width</source>
        <translation>支撑边沿宽度</translation>
    </message>
    <message>
        <source>Enable Support Brim</source>
        <translation>启用支撑边沿</translation>
    </message>
    <message>
        <source>Fan Speed Override</source>
        <translation>风扇速度覆盖</translation>
    </message>
    <message>
        <source>Supported Skin Fan Speed</source>
        <translation>被支撑表层风扇速度</translation>
    </message>
    <message>
        <source>Build Plate Adhesion Extruder</source>
        <translation>平台附着挤出机</translation>
    </message>
    <message>
        <source>Build Plate Adhesion Type</source>
        <translation>平台附着类型</translation>
    </message>
    <message>
        <source>Enable Prime Blob</source>
        <translation>启用装填料滴</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>裙边线数</translation>
    </message>
    <message>
        <source>Skirt Distance</source>
        <translation>裙边距离</translation>
    </message>
    <message>
        <source>Skirt/Brim Minimum Length</source>
        <translation>裙边/边沿最小长度</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>边沿宽度</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>边沿线数</translation>
    </message>
    <message>
        <source>Brim Distance</source>
        <translation>边沿距离</translation>
    </message>
    <message>
        <source>Brim Replaces Support</source>
        <translation>边沿替代支撑</translation>
    </message>
    <message>
        <source>Brim Only on Outside</source>
        <translation>仅在外侧打印边沿</translation>
    </message>
    <message>
        <source>Raft Extra Margin</source>
        <translation>底座额外边距</translation>
    </message>
    <message>
        <source>Raft Smoothing</source>
        <translation>底座平滑</translation>
    </message>
    <message>
        <source>Raft Air Gap</source>
        <translation>底座空隙</translation>
    </message>
    <message>
        <source>Initial Layer Z Overlap</source>
        <translation>首层 Z 重叠</translation>
    </message>
    <message>
        <source>Raft Top Layers</source>
        <translation>底座顶层数</translation>
    </message>
    <message>
        <source>Raft Top Layer Thickness</source>
        <translation>底座顶层厚度</translation>
    </message>
    <message>
        <source>Raft Top Line Width</source>
        <translation>底座顶层线宽</translation>
    </message>
    <message>
        <source>Raft Middle Thickness</source>
        <translation>底座中间层厚度</translation>
    </message>
    <message>
        <source>Raft Middle Line Width</source>
        <translation>底座中间层线宽</translation>
    </message>
    <message>
        <source>Raft Base Thickness</source>
        <translation>底座基础层厚度</translation>
    </message>
    <message>
        <source>Raft Base Line Width</source>
        <translation>底座基础层线宽</translation>
    </message>
    <message>
        <source>Raft Print Speed</source>
        <translation>底座打印速度</translation>
    </message>
    <message>
        <source>Raft Fan Speed</source>
        <translation>底座风扇速度</translation>
    </message>
    <message>
        <source>Enable Prime Tower</source>
        <translation>启用擦料塔</translation>
    </message>
    <message>
        <source>Prime Tower Size</source>
        <translation>擦料塔尺寸</translation>
    </message>
    <message>
        <source>Prime Tower Minimum Volume</source>
        <translation>擦料塔最小体积</translation>
    </message>
    <message>
        <source>Prime Tower X Position</source>
        <translation>擦料塔 X 位置</translation>
    </message>
    <message>
        <source>Prime Tower Y Position</source>
        <translation>擦料塔 Y 位置</translation>
    </message>
    <message>
        <source>Wipe Inactive Nozzle on Prime Tower</source>
        <translation>在擦料塔上擦拭闲置喷嘴</translation>
    </message>
    <message>
        <source>Prime Tower Brim</source>
        <translation>擦料塔边沿</translation>
    </message>
    <message>
        <source>Enable Ooze Shield</source>
        <translation>启用防漏罩</translation>
    </message>
    <message>
        <source>Ooze Shield Angle</source>
        <translation>防漏罩角度</translation>
    </message>
    <message>
        <source>Ooze Shield Distance</source>
        <translation>防漏罩距离</translation>
    </message>
    <message>
        <source>Nozzle Switch Retraction Distance</source>
        <translation>喷嘴切换回抽距离</translation>
    </message>
    <message>
        <source>Nozzle Switch Retraction Speed</source>
        <translation>喷嘴切换回抽速度</translation>
    </message>
    <message>
        <source>Nozzle Switch Extra Prime Amount</source>
        <translation>喷嘴切换额外装填量</translation>
    </message>
    <message>
        <source>Union Overlapping Volumes</source>
        <translation>合并重叠体积</translation>
    </message>
    <message>
        <source>Remove All Holes</source>
        <translation>移除所有孔洞</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>广泛缝合</translation>
    </message>
    <message>
        <source>Keep Disconnected Faces</source>
        <translation>保留断开的面</translation>
    </message>
    <message>
        <source>Merged Meshes Overlap</source>
        <translation>合并网格重叠</translation>
    </message>
    <message>
        <source>Remove Mesh Intersection</source>
        <translation>移除网格交叉</translation>
    </message>
    <message>
        <source>Alternate Mesh Removal</source>
        <translation>交替网格移除</translation>
    </message>
    <message>
        <source>Remove Empty First Layers</source>
        <translation>移除空白首层</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <translation>最大分辨率</translation>
    </message>
    <message>
        <source>Maximum Travel Resolution</source>
        <translation>最大空驶分辨率</translation>
    </message>
    <message>
        <source>Maximum Deviation</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>Maximum Extrusion Area Deviation</source>
        <translation>最大挤出面积偏差</translation>
    </message>
    <message>
        <source>Print Sequence</source>
        <translation>打印顺序</translation>
    </message>
    <message>
        <source>Infill Mesh</source>
        <translation>填充网格</translation>
    </message>
    <message>
        <source>Mesh Processing Rank</source>
        <translation>网格处理等级</translation>
    </message>
    <message>
        <source>Cutting Mesh</source>
        <translation>切割网格</translation>
    </message>
    <message>
        <source>Mold</source>
        <translation>模具</translation>
    </message>
    <message>
        <source>Minimal Mold Width</source>
        <translation>最小模具宽度</translation>
    </message>
    <message>
        <source>Mold Roof Height</source>
        <translation>模具顶部高度</translation>
    </message>
    <message>
        <source>Mold Angle</source>
        <translation>模具角度</translation>
    </message>
    <message>
        <source>Support Mesh</source>
        <translation>支撑网格</translation>
    </message>
    <message>
        <source>Anti Overhang Mesh</source>
        <translation>防悬垂网格</translation>
    </message>
    <message>
        <source>Surface Mode</source>
        <translation>表面模式</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>螺旋化外轮廓</translation>
    </message>
    <message>
        <source>Smooth Spiralized Contours</source>
        <translation>平滑螺旋化轮廓</translation>
    </message>
    <message>
        <source>Extrusion Mode</source>
        <translation>挤出模式</translation>
    </message>
    <message>
        <source>Job Name Suffix</source>
        <translation>任务名称后缀</translation>
    </message>
    <message>
        <source>Tree Support (legacy)</source>
        <translation>树状支撑（旧版）</translation>
    </message>
    <message>
        <source>Slicing Tolerance Control</source>
        <translation>切片公差控制</translation>
    </message>
    <message>
        <source>Slicing Tolerance</source>
        <translation>切片公差</translation>
    </message>
    <message>
        <source>Top Surface Skin Line Width</source>
        <translation>顶面表层线宽</translation>
    </message>
    <message>
        <source>Top Surface Skin Layers</source>
        <translation>顶面表层层数</translation>
    </message>
    <message>
        <source>Top Surface Skin Pattern</source>
        <translation>顶面表层图案</translation>
    </message>
    <message>
        <source>Enable Draft Shield</source>
        <translation>启用防风罩</translation>
    </message>
    <message>
        <source>Draft Shield X/Y Distance</source>
        <translation>防风罩 X/Y 距离</translation>
    </message>
    <message>
        <source>Draft Shield Limitation</source>
        <translation>防风罩限制</translation>
    </message>
    <message>
        <source>Draft Shield Height</source>
        <translation>防风罩高度</translation>
    </message>
    <message>
        <source>Make Overhang Printable</source>
        <translation>使悬垂可打印</translation>
    </message>
    <message>
        <source>Maximum Model Angle</source>
        <translation>最大模型角度</translation>
    </message>
    <message>
        <source>Maximum Overhang Hole Area</source>
        <translation>最大悬垂孔洞面积</translation>
    </message>
    <message>
        <source>Enable Coasting</source>
        <translation>启用滑行</translation>
    </message>
    <message>
        <source>Coasting Volume</source>
        <translation>滑行体积</translation>
    </message>
    <message>
        <source>Minimum Volume Before Coasting</source>
        <translation>滑行前最小体积</translation>
    </message>
    <message>
        <source>Coasting Speed</source>
        <translation>滑行速度</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>绒毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>仅外侧绒毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>绒毛表面厚度</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Distance</source>
        <translation>绒毛表面点距离</translation>
    </message>
    <message>
        <source>Enable Bridge Settings</source>
        <translation>启用桥接设置</translation>
    </message>
    <message>
        <source>Minimum Bridge Wall Length</source>
        <translation>最小桥接墙长度</translation>
    </message>
    <message>
        <source>Bridge Skin Support Threshold</source>
        <translation>桥接表层支撑阈值</translation>
    </message>
    <message>
        <source>Bridge Wall Speed</source>
        <translation>桥接墙速度</translation>
    </message>
    <message>
        <source>Bridge Wall Flow</source>
        <translation>桥接墙流量</translation>
    </message>
    <message>
        <source>Bridge Skin Speed</source>
        <translation>桥接表层速度</translation>
    </message>
    <message>
        <source>Bridge Skin Flow</source>
        <translation>桥接表层流量</translation>
    </message>
    <message>
        <source>Bridge Skin Density</source>
        <translation>桥接表层密度</translation>
    </message>
    <message>
        <source>Slow Down Overhanging Walls</source>
        <translation>悬垂墙减速</translation>
    </message>
    <message>
        <source>Overhanging Wall Angle</source>
        <translation>悬垂墙角度</translation>
    </message>
    <message>
        <source>Overhanging Wall Speed</source>
        <translation>悬垂墙速度</translation>
    </message>
    <message>
        <source>Minimum Polygon Circumference</source>
        <translation>最小多边形周长</translation>
    </message>
    <message>
        <source>Flow Rate Compensation</source>
        <translation>流量补偿</translation>
    </message>
    <message>
        <source>Flow Rate Compensation Max Extrusion Offset</source>
        <translation>流量补偿最大挤出偏移</translation>
    </message>
    <message>
        <source>Flow Rate Compensation Factor</source>
        <translation>流量补偿系数</translation>
    </message>
    <message>
        <source>Wire Printing</source>
        <translation>线框打印</translation>
    </message>
    <message>
        <source>Wire Printing Connection Height</source>
        <translation>线框打印连接高度</translation>
    </message>
    <message>
        <source>Wire Printing Speed</source>
        <translation>线框打印速度</translation>
    </message>
    <message>
        <source>Break Up Support In Chunks</source>
        <translation>将支撑分块</translation>
    </message>
    <message>
        <source>Support Chunk Line Count</source>
        <translation>支撑块线数</translation>
    </message>
    <message>
        <source>Pressure Advance</source>
        <translation>压力提前</translation>
    </message>
    <message>
        <source>Pressure Advance Factor</source>
        <translation>压力提前系数</translation>
    </message>
    <message>
        <source>Scarf Joint Seam</source>
        <translation>斜接缝</translation>
    </message>
    <message>
        <source>Scarf Seam Length</source>
        <translation>斜接缝长度</translation>
    </message>
    <message>
        <source>Scarf Seam Steps</source>
        <translation>斜接缝步数</translation>
    </message>
    <message>
        <source>The width (X direction) of the printable area.</source>
        <translation>可打印区域的宽度（X 方向）。</translation>
    </message>
    <message>
        <source>The depth (Y direction) of the printable area.</source>
        <translation>可打印区域的深度（Y 方向）。</translation>
    </message>
    <message>
        <source>The height (Z direction) of the printable area.</source>
        <translation>可打印区域的高度（Z 方向）。</translation>
    </message>
    <message>
        <source>The shape of the build plate without taking unprintable areas into account.</source>
        <translation>平台的形状，不考虑不可打印区域。</translation>
    </message>
    <message>
        <source>Whether the machine has a heated build plate present.</source>
        <translation>机器是否带有热床。</translation>
    </message>
    <message>
        <source>Whether the X/Y coordinates of the zero position of the printer is at the center of the printable area.</source>
        <translation>打印机零点的 X/Y 坐标是否位于可打印区域的中心。</translation>
    </message>
    <message>
        <source>Number of extruder trains. An extruder train is the combination of a feeder, bowden tube and nozzle.</source>
        <translation>挤出机组的数量。挤出机组是送料器、导料管和喷嘴的组合。</translation>
    </message>
    <message>
        <source>The inner diameter of the nozzle. Change this setting when using a non-standard nozzle size.</source>
        <translation>喷嘴的内径。使用非标准尺寸喷嘴时请更改此设置。</translation>
    </message>
    <message>
        <source>The type of G-code to be generated.</source>
        <translation>要生成的 G 代码类型。</translation>
    </message>
    <message>
        <source>G-code commands to be executed at the very start - separated by \n.</source>
        <translation>在最开始执行的 G 代码命令，以 \n 分隔。</translation>
    </message>
    <message>
        <source>G-code commands to be executed at the very end - separated by \n.</source>
        <translation>在最后执行的 G 代码命令，以 \n 分隔。</translation>
    </message>
    <message>
        <source>A list of polygons with areas the print head is not allowed to enter.</source>
        <translation>打印头不允许进入的区域多边形列表。</translation>
    </message>
    <message>
        <source>The shape of the print head. These are coordinates relative to the position of the print head.</source>
        <translation>打印头的形状。这些是相对于打印头位置的坐标。</translation>
    </message>
    <message>
        <source>The height difference between the tip of the nozzle and the gantry system (X and Y axes).</source>
        <translation>喷嘴尖端与龙门系统（X 和 Y 轴）之间的高度差。</translation>
    </message>
    <message>
        <source>The maximum speed for the motor of the X-direction.</source>
        <translation>X 方向电机的最大速度。</translation>
    </message>
    <message>
        <source>The maximum speed for the motor of the Y-direction.</source>
        <translation>Y 方向电机的最大速度。</translation>
    </message>
    <message>
        <source>The maximum speed for the motor of the Z-direction.</source>
        <translation>Z 方向电机的最大速度。</translation>
    </message>
    <message>
        <source>The maximum speed of the filament.</source>
        <translation>耗材的最大速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the X-direction.</source>
        <translation>X 方向电机的最大加速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the Y-direction.</source>
        <translation>Y 方向电机的最大加速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the Z-direction.</source>
        <translation>Z 方向电机的最大加速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the filament.</source>
        <translation>耗材电机的最大加速度。</translation>
    </message>
    <message>
        <source>Default jerk for movement in the horizontal plane.</source>
        <translation>水平面内移动的默认抖动速度。</translation>
    </message>
    <message>
        <source>Default jerk for the motor of the Z-direction.</source>
        <translation>Z 方向电机的默认抖动速度。</translation>
    </message>
    <message>
        <source>The minimal time an extruder has to be inactive before the nozzle is cooled.</source>
        <translation>挤出机在喷嘴冷却前必须闲置的最短时间。</translation>
    </message>
    <message>
        <source>The height of each layer in mm. Higher values produce faster prints in lower resolution, lower values produce slower prints in higher resolution.</source>
        <translation>每层的高度（mm）。值越大打印越快、分辨率越低，值越小打印越慢、分辨率越高。</translation>
    </message>
    <message>
        <source>The height of the initial layer in mm. A thicker initial layer makes adhesion to the build plate easier.</source>
        <translation>首层的高度（mm）。首层越厚，越容易附着在平台上。</translation>
    </message>
    <message>
        <source>Width of a single line. Generally, the width of each line should correspond to the width of the nozzle.</source>
        <translation>单条线的宽度。通常每条线的宽度应与喷嘴宽度相对应。</translation>
    </message>
    <message>
        <source>Width of a single wall line.</source>
        <translation>单条墙线的宽度。</translation>
    </message>
    <message>
        <source>Width of the outermost wall line. By lowering this value, higher levels of detail can be printed.</source>
        <translation>最外层墙线的宽度。减小此值可以打印出更精细的细节。</translation>
    </message>
    <message>
        <source>Width of a single wall line for all wall lines except the outermost one.</source>
        <translation>除最外层外所有墙线的单条线宽。</translation>
    </message>
    <message>
        <source>Width of a single top/bottom line.</source>
        <translation>单条顶部/底部线的宽度。</translation>
    </message>
    <message>
        <source>Width of a single infill line.</source>
        <translation>单条填充线的宽度。</translation>
    </message>
    <message>
        <source>Width of a single skirt or brim line.</source>
        <translation>单条裙边或边沿线的宽度。</translation>
    </message>
    <message>
        <source>Width of a single support structure line.</source>
        <translation>单条支撑结构线的宽度。</translation>
    </message>
    <message>
        <source>Width of a single line of support roof or floor.</source>
        <translation>支撑顶板或底板单条线的宽度。</translation>
    </message>
    <message>
        <source>Width of a single prime tower line.</source>
        <translation>单条擦料塔线的宽度。</translation>
    </message>
    <message>
        <source>Multiplier of the line width on the first layer. Increasing this could improve bed adhesion.</source>
        <translation>首层线宽的倍数。增大此值可以改善热床附着。</translation>
    </message>
    <message>
        <source>Adaptive layers computes the layer heights depending on the shape of the model.</source>
        <translation>自适应层高根据模型的形状计算层高。</translation>
    </message>
    <message>
        <source>The maximum allowed height different from the base layer height.</source>
        <translation>与基础层高之间允许的最大高度差。</translation>
    </message>
    <message>
        <source>The difference in height of the next layer height compared to the previous one.</source>
        <translation>下一层的层高与上一层相比的高度差。</translation>
    </message>
    <message>
        <source>Target horizontal distance between two adjacent layers.</source>
        <translation>相邻两层之间的目标水平距离。</translation>
    </message>
    <message>
        <source>The thickness of the walls in the horizontal direction. This value divided by the wall line width defines the number of walls.</source>
        <translation>水平方向上墙的厚度。此值除以墙线宽即为墙的数量。</translation>
    </message>
    <message>
        <source>The number of walls. When calculated by the wall thickness, this value is rounded to a whole number.</source>
        <translation>墙的数量。根据墙厚计算时，此值会四舍五入为整数。</translation>
    </message>
    <message>
        <source>Distance of a travel move inserted after the outer wall, to hide the Z seam better.</source>
        <translation>外墙之后插入的空驶距离，以更好地隐藏 Z 缝。</translation>
    </message>
    <message>
        <source>The extruder train used for printing the outer wall. This is used in multi-extrusion.</source>
        <translation>用于打印外墙的挤出机组。用于多挤出打印。</translation>
    </message>
    <message>
        <source>The extruder train used for printing the inner walls. This is used in multi-extrusion.</source>
        <translation>用于打印内墙的挤出机组。用于多挤出打印。</translation>
    </message>
    <message>
        <source>Inset applied to the path of the outer wall.</source>
        <translation>应用于外墙路径的内缩量。</translation>
    </message>
    <message>
        <source>Optimize the order in which walls are printed so as to reduce the number of retractions and the distance travelled.</source>
        <translation>优化墙的打印顺序，以减少回抽次数和空驶距离。</translation>
    </message>
    <message>
        <source>Determines the order in which walls are printed.</source>
        <translation>决定墙的打印顺序。</translation>
    </message>
    <message>
        <source>Prints an extra wall at every other layer. This way infill gets caught between these extra walls.</source>
        <translation>每隔一层打印一道额外的墙。这样填充会夹在这些额外的墙之间。</translation>
    </message>
    <message>
        <source>Print pieces of the model which are horizontally thinner than the nozzle size.</source>
        <translation>打印模型中水平方向比喷嘴尺寸更薄的部分。</translation>
    </message>
    <message>
        <source>The smallest width a wall line may be printed at.</source>
        <translation>墙线可以打印的最小宽度。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all polygons in each layer. Positive values can compensate for too big holes; negative values for too small holes.</source>
        <translation>应用于每层所有多边形的偏移量。正值可以补偿过大的孔洞，负值可以补偿过小的孔洞。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all polygons in the first layer. A negative value can compensate for squishing of the first layer, known as elephant foot.</source>
        <translation>应用于首层所有多边形的偏移量。负值可以补偿首层被压扁的现象，即“象脚”。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all holes in each layer.</source>
        <translation>应用于每层所有孔洞的偏移量。</translation>
    </message>
    <message>
        <source>Starting point of each path in a layer. Aligned paths show a seam; random ones scatter it over the surface.</source>
        <translation>层中每条路径的起点。对齐的路径会形成接缝，随机的起点会将其分散在表面上。</translation>
    </message>
    <message>
        <source>The position near where to start printing each part in a layer.</source>
        <translation>在层中开始打印每个部分的位置附近。</translation>
    </message>
    <message>
        <source>The X coordinate of the position near where to start printing each part in a layer.</source>
        <translation>在层中开始打印每个部分的位置的 X 坐标。</translation>
    </message>
    <message>
        <source>The Y coordinate of the position near where to start printing each part in a layer.</source>
        <translation>在层中开始打印每个部分的位置的 Y 坐标。</translation>
    </message>
    <message>
        <source>Control whether corners on the model outline influence the position of the seam.</source>
        <translation>控制模型轮廓上的角是否影响接缝的位置。</translation>
    </message>
    <message>
        <source>When enabled, the Z seam coordinates are relative to each part's centre.</source>
        <translation>启用后，Z 缝坐标相对于每个部分的中心。</translation>
    </message>
    <message>
        <source>The thickness of the top and bottom layers in the print.</source>
        <translation>打印中顶层和底层的厚度。</translation>
    </message>
    <message>
        <source>The thickness of the top layers in the print.</source>
        <translation>打印中顶层的厚度。</translation>
    </message>
    <message>
        <source>The number of top layers.</source>
        <translation>顶部层数。</translation>
    </message>
    <message>
        <source>The thickness of the bottom layers in the print.</source>
        <translation>打印中底层的厚度。</translation>
    </message>
    <message>
        <source>The number of bottom layers.</source>
        <translation>底部层数。</translation>
    </message>
    <message>
        <source>The number of initial bottom layers, from the build plate upwards.</source>
        <translation>从平台向上的初始底部层数。</translation>
    </message>
    <message>
        <source>The pattern of the top/bottom layers.</source>
        <translation>顶部/底部层的图案。</translation>
    </message>
    <message>
        <source>The pattern on the bottom of the print on the first layer.</source>
        <translation>首层打印件底部的图案。</translation>
    </message>
    <message>
        <source>A list of integer line directions to use when the top/bottom layers use the lines or zig zag pattern.</source>
        <translation>顶部/底部层使用直线或锯齿图案时要使用的整数走线方向列表。</translation>
    </message>
    <message>
        <source>When the model has small vertical gaps of only a few layers, there should normally be skin around those layers in the narrow space.</source>
        <translation>当模型中有只有几层的小垂直间隙时，通常应在狭窄空间中这些层的周围生成表层。</translation>
    </message>
    <message>
        <source>Adjust the amount of overlap between the walls and the skin centerlines, as a percentage of the line widths.</source>
        <translation>调整墙与表层中心线之间的重叠量，以线宽的百分比表示。</translation>
    </message>
    <message>
        <source>The largest width of skin areas which are to be removed.</source>
        <translation>要移除的表层区域的最大宽度。</translation>
    </message>
    <message>
        <source>The distance the skins are expanded into the infill.</source>
        <translation>表层向填充内扩展的距离。</translation>
    </message>
    <message>
        <source>Skin areas narrower than this are not expanded.</source>
        <translation>窄于此值的表层区域不会扩展。</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very little material.</source>
        <translation>在顶面上再走一遍，但这次只挤出极少量的材料。</translation>
    </message>
    <message>
        <source>Only perform ironing on the very last layer of the mesh.</source>
        <translation>只在网格的最后一层进行熨平。</translation>
    </message>
    <message>
        <source>The pattern to use for ironing top surfaces.</source>
        <translation>熨平顶面时使用的图案。</translation>
    </message>
    <message>
        <source>The distance between the lines of ironing.</source>
        <translation>熨平线之间的距离。</translation>
    </message>
    <message>
        <source>The amount of material, relative to a normal skin line, to extrude during ironing.</source>
        <translation>熨平时相对于普通表层线挤出的材料量。</translation>
    </message>
    <message>
        <source>A distance to keep from the edges of the model.</source>
        <translation>与模型边缘保持的距离。</translation>
    </message>
    <message>
        <source>The speed at which to pass over the top surface.</source>
        <translation>经过顶面的速度。</translation>
    </message>
    <message>
        <source>The extruder train used for printing infill. This is used in multi-extrusion.</source>
        <translation>用于打印填充的挤出机组。用于多挤出打印。</translation>
    </message>
    <message>
        <source>Adjusts the density of infill of the print.</source>
        <translation>调整打印的填充密度。</translation>
    </message>
    <message>
        <source>Distance between the printed infill lines. This setting is calculated by the infill density and the infill line width.</source>
        <translation>打印的填充线之间的距离。此设置由填充密度和填充线宽计算得出。</translation>
    </message>
    <message>
        <source>The pattern of the infill material of the print.</source>
        <translation>打印中填充材料的图案。</translation>
    </message>
    <message>
        <source>Connect the ends where the infill pattern meets the inner wall using a line which follows the shape of the inner wall.</source>
        <translation>使用沿内墙形状的线连接填充图案与内墙相交的端点。</translation>
    </message>
    <message>
        <source>Connect infill paths where they run next to each other.</source>
        <translation>在填充路径彼此相邻的地方将其连接。</translation>
    </message>
    <message>
        <source>A list of integer line directions to use. Elements from the list are used sequentially as the layers progress.</source>
        <translation>要使用的整数走线方向列表。随着层数增加依次使用列表中的元素。</translation>
    </message>
    <message>
        <source>The infill pattern is moved this distance along the X axis.</source>
        <translation>填充图案沿 X 轴移动此距离。</translation>
    </message>
    <message>
        <source>The infill pattern is moved this distance along the Y axis.</source>
        <translation>填充图案沿 Y 轴移动此距离。</translation>
    </message>
    <message>
        <source>Randomize which infill line is printed first.</source>
        <translation>随机决定先打印哪条填充线。</translation>
    </message>
    <message>
        <source>Convert each infill line to this many lines.</source>
        <translation>将每条填充线转换为这么多条线。</translation>
    </message>
    <message>
        <source>Add extra walls around the infill area.</source>
        <translation>在填充区域周围添加额外的墙。</translation>
    </message>
    <message>
        <source>An addition to the radius from the center of each cube to check for the boundary of the model.</source>
        <translation>在每个立方体中心半径上的附加量，用于检查模型的边界。</translation>
    </message>
    <message>
        <source>The amount of overlap between the infill and the walls as a percentage of the infill line width.</source>
        <translation>填充与墙之间的重叠量，以填充线宽的百分比表示。</translation>
    </message>
    <message>
        <source>Distance of a travel move inserted after every infill line, to make the infill stick to the walls better.</source>
        <translation>每条填充线之后插入的空驶距离，使填充更好地粘附到墙上。</translation>
    </message>
    <message>
        <source>The thickness per layer of infill material. This value should always be a multiple of the layer height.</source>
        <translation>每层填充材料的厚度。此值应始终为层高的倍数。</translation>
    </message>
    <message>
        <source>Number of times to reduce the infill density by half when getting further below top surfaces.</source>
        <translation>在顶面以下越深处，将填充密度减半的次数。</translation>
    </message>
    <message>
        <source>The height of infill of a given density before switching to half the density.</source>
        <translation>切换到一半密度之前，给定密度填充的高度。</translation>
    </message>
    <message>
        <source>Print the infill before printing the walls. Printing the walls first may lead to more accurate walls.</source>
        <translation>在打印墙之前先打印填充。先打印墙可以使墙更精确。</translation>
    </message>
    <message>
        <source>Don't generate areas of infill smaller than this (use skin instead).</source>
        <translation>不生成小于此面积的填充区域（改用表层）。</translation>
    </message>
    <message>
        <source>Print infill structures only where tops of the model should be supported.</source>
        <translation>只在需要支撑模型顶部的地方打印填充结构。</translation>
    </message>
    <message>
        <source>The minimum angle of internal overhangs for which infill is added.</source>
        <translation>添加填充的内部悬垂的最小角度。</translation>
    </message>
    <message>
        <source>The thickness of the extra infill that supports skin edges.</source>
        <translation>支撑表层边缘的额外填充的厚度。</translation>
    </message>
    <message>
        <source>Determines when a lightning infill layer has to support anything above it.</source>
        <translation>决定闪电填充层何时需要支撑其上方的部分。</translation>
    </message>
    <message>
        <source>The endpoints of infill lines are shortened to save on material.</source>
        <translation>缩短填充线的端点以节省材料。</translation>
    </message>
    <message>
        <source>Adjusts the diameter of the filament used. Match this value with the diameter of the used filament.</source>
        <translation>调整所用耗材的直径。使此值与所用耗材的直径一致。</translation>
    </message>
    <message>
        <source>Change the temperature for each layer automatically with the average flow speed of that layer.</source>
        <translation>根据每层的平均流速自动改变该层的温度。</translation>
    </message>
    <message>
        <source>The default temperature used for printing.</source>
        <translation>打印使用的默认温度。</translation>
    </message>
    <message>
        <source>The temperature of the environment to print in. If this is 0, the build volume temperature will not be adjusted.</source>
        <translation>打印环境的温度。如果为 0，则不调整成型空间温度。</translation>
    </message>
    <message>
        <source>The temperature used for printing.</source>
        <translation>打印使用的温度。</translation>
    </message>
    <message>
        <source>The temperature used for printing the first layer.</source>
        <translation>打印首层使用的温度。</translation>
    </message>
    <message>
        <source>The minimal temperature while heating up to the printing temperature at which printing can already start.</source>
        <translation>加热到打印温度过程中可以开始打印的最低温度。</translation>
    </message>
    <message>
        <source>The temperature to which to already start cooling down just before the end of printing.</source>
        <translation>在打印即将结束时开始降温的目标温度。</translation>
    </message>
    <message>
        <source>The extra speed by which the nozzle cools while extruding.</source>
        <translation>挤出时喷嘴冷却的额外速度。</translation>
    </message>
    <message>
        <source>The default temperature used for the heated build plate.</source>
        <translation>热床使用的默认温度。</translation>
    </message>
    <message>
        <source>The temperature used for the heated build plate. If this is 0, the bed temperature will not be adjusted.</source>
        <translation>热床使用的温度。如果为 0，则不调整热床温度。</translation>
    </message>
    <message>
        <source>The temperature used for the heated build plate at the first layer.</source>
        <translation>首层时热床使用的温度。</translation>
    </message>
    <message>
        <source>Surface adhesion tendency.</source>
        <translation>表面附着倾向。</translation>
    </message>
    <message>
        <source>Surface energy.</source>
        <translation>表面能。</translation>
    </message>
    <message>
        <source>To compensate for the shrinkage of the material as it cools down, the model will be scaled with this factor.</source>
        <translation>为补偿材料冷却时的收缩，模型将按此系数缩放。</translation>
    </message>
    <message>
        <source>Is this material the type that breaks off cleanly when heated, or the type that produces long intertwined polymer chains?</source>
        <translation>这种材料是受热时能干净断开的类型，还是会产生长而缠绕的聚合物链的类型？</translation>
    </message>
    <message>
        <source>Flow compensation: the amount of material extruded is multiplied by this value.</source>
        <translation>流量补偿：挤出的材料量乘以此值。</translation>
    </message>
    <message>
        <source>Flow compensation on wall lines.</source>
        <translation>墙线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on the outermost wall line.</source>
        <translation>最外层墙线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on wall lines for all wall lines except the outermost one.</source>
        <translation>除最外层外所有墙线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on top/bottom lines.</source>
        <translation>顶部/底部线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on infill lines.</source>
        <translation>填充线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on skirt or brim lines.</source>
        <translation>裙边或边沿线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on support structure lines.</source>
        <translation>支撑结构线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on lines of support roof or floor.</source>
        <translation>支撑顶板或底板线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation on prime tower lines.</source>
        <translation>擦料塔线的流量补偿。</translation>
    </message>
    <message>
        <source>Flow compensation for the first layer.</source>
        <translation>首层的流量补偿。</translation>
    </message>
    <message>
        <source>The temperature of the nozzle when another nozzle is currently used for printing.</source>
        <translation>当前使用另一个喷嘴打印时该喷嘴的温度。</translation>
    </message>
    <message>
        <source>How far the filament can be stretched before it breaks, while heated.</source>
        <translation>加热时耗材在断开前可以被拉伸的长度。</translation>
    </message>
    <message>
        <source>How fast the filament needs to be retracted just before breaking it off in a retraction.</source>
        <translation>回抽中在断开耗材之前需要回抽的速度。</translation>
    </message>
    <message>
        <source>The speed at which printing happens.</source>
        <translation>打印的速度。</translation>
    </message>
    <message>
        <source>The speed at which infill is printed.</source>
        <translation>打印填充的速度。</translation>
    </message>
    <message>
        <source>The speed at which the walls are printed.</source>
        <translation>打印墙的速度。</translation>
    </message>
    <message>
        <source>The speed at which the outermost walls are printed.</source>
        <translation>打印最外层墙的速度。</translation>
    </message>
    <message>
        <source>The speed at which all inner walls are printed.</source>
        <translation>打印所有内墙的速度。</translation>
    </message>
    <message>
        <source>The speed at which top surface skin layers are printed.</source>
        <translation>打印顶面表层的速度。</translation>
    </message>
    <message>
        <source>The speed at which top/bottom layers are printed.</source>
        <translation>打印顶部/底部层的速度。</translation>
    </message>
    <message>
        <source>The speed at which the support structure is printed.</source>
        <translation>打印支撑结构的速度。</translation>
    </message>
    <message>
        <source>The speed at which the infill of support is printed.</source>
        <translation>打印支撑填充的速度。</translation>
    </message>
    <message>
        <source>The speed at which the roofs and floors of support are printed.</source>
        <translation>打印支撑顶板和底板的速度。</translation>
    </message>
    <message>
        <source>The speed at which the prime tower is printed.</source>
        <translation>打印擦料塔的速度。</translation>
    </message>
    <message>
        <source>The speed at which travel moves are made.</source>
        <translation>空驶移动的速度。</translation>
    </message>
    <message>
        <source>The speed for the initial layer. A lower value is advised to improve adhesion to the build plate.</source>
        <translation>首层的速度。建议使用较低的值以改善与平台的附着。</translation>
    </message>
    <message>
        <source>The speed of printing for the initial layer.</source>
        <translation>首层的打印速度。</translation>
    </message>
    <message>
        <source>The speed of travel moves in the initial layer.</source>
        <translation>首层中空驶移动的速度。</translation>
    </message>
    <message>
        <source>The speed at which the skirt and brim are printed.</source>
        <translation>打印裙边和边沿的速度。</translation>
    </message>
    <message>
        <source>The speed at which the vertical Z movement is made for Z hops.</source>
        <translation>Z 抬升时垂直 Z 方向移动的速度。</translation>
    </message>
    <message>
        <source>The first few layers are printed slower than the rest of the model, to get better adhesion to the build plate.</source>
        <translation>前几层比模型其余部分打印得更慢，以更好地附着在平台上。</translation>
    </message>
    <message>
        <source>Print thinner than normal lines faster so that the amount of material extruded per second remains the same.</source>
        <translation>更快地打印比正常更细的线，使每秒挤出的材料量保持不变。</translation>
    </message>
    <message>
        <source>Extrusion width based correction factor on the speed.</source>
        <translation>基于挤出宽度的速度修正系数。</translation>
    </message>
    <message>
        <source>Enables adjusting the print head acceleration.</source>
        <translation>允许调整打印头的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which printing happens.</source>
        <translation>打印时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which infill is printed.</source>
        <translation>打印填充时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which the walls are printed.</source>
        <translation>打印墙时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which the outermost walls are printed.</source>
        <translation>打印最外层墙时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which top/bottom layers are printed.</source>
        <translation>打印顶部/底部层时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which the support structure is printed.</source>
        <translation>打印支撑结构时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which travel moves are made.</source>
        <translation>空驶移动时的加速度。</translation>
    </message>
    <message>
        <source>The acceleration for the initial layer.</source>
        <translation>首层的加速度。</translation>
    </message>
    <message>
        <source>Enables adjusting the jerk of print head when the velocity in the X or Y axis changes.</source>
        <translation>允许在 X 或 Y 轴速度变化时调整打印头的抖动速度。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change of the print head.</source>
        <translation>打印头的最大瞬时速度变化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which infill is printed.</source>
        <translation>打印填充时的最大瞬时速度变化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which the walls are printed.</source>
        <translation>打印墙时的最大瞬时速度变化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which top/bottom layers are printed.</source>
        <translation>打印顶部/底部层时的最大瞬时速度变化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which travel moves are made.</source>
        <translation>空驶移动时的最大瞬时速度变化。</translation>
    </message>
    <message>
        <source>The print maximum instantaneous velocity change for the initial layer.</source>
        <translation>首层打印的最大瞬时速度变化。</translation>
    </message>
    <message>
        <source>Small features will be printed at this percentage of their normal print speed.</source>
        <translation>小特征将以其正常打印速度的此百分比打印。</translation>
    </message>
    <message>
        <source>Small features on the first layer will be printed at this percentage of their normal print speed.</source>
        <translation>首层上的小特征将以其正常打印速度的此百分比打印。</translation>
    </message>
    <message>
        <source>Feature outlines that are shorter than this length will be printed using Small Feature Speed.</source>
        <translation>短于此长度的特征轮廓将使用小特征速度打印。</translation>
    </message>
    <message>
        <source>Retract the filament when the nozzle is moving over a non-printed area.</source>
        <translation>喷嘴移动经过非打印区域时回抽耗材。</translation>
    </message>
    <message>
        <source>Retract the filament when the nozzle is moving to the next layer.</source>
        <translation>喷嘴移动到下一层时回抽耗材。</translation>
    </message>
    <message>
        <source>The length of material retracted during a retraction move.</source>
        <translation>回抽移动中回抽的材料长度。</translation>
    </message>
    <message>
        <source>The speed at which the filament is retracted and primed during a retraction move.</source>
        <translation>回抽移动中耗材回抽和装填的速度。</translation>
    </message>
    <message>
        <source>The speed at which the filament is retracted during a retraction move.</source>
        <translation>回抽移动中耗材回抽的速度。</translation>
    </message>
    <message>
        <source>The speed at which the filament is primed during a retraction move.</source>
        <translation>回抽移动中耗材装填的速度。</translation>
    </message>
    <message>
        <source>Some material can ooze away during a travel move, which can be compensated for here.</source>
        <translation>空驶移动时可能会有材料渗出，可以在这里进行补偿。</translation>
    </message>
    <message>
        <source>The minimum distance of travel needed for a retraction to happen at all.</source>
        <translation>触发回抽所需的最小空驶距离。</translation>
    </message>
    <message>
        <source>This setting limits the number of retractions occurring within the minimum extrusion distance window.</source>
        <translation>此设置限制在最小挤出距离窗口内发生的回抽次数。</translation>
    </message>
    <message>
        <source>The window in which the maximum retraction count is enforced.</source>
        <translation>执行最大回抽次数限制的窗口。</translation>
    </message>
    <message>
        <source>The height difference when performing a Z Hop.</source>
        <translation>执行 Z 抬升时的高度差。</translation>
    </message>
    <message>
        <source>Whenever a retraction is done, the build plate is lowered to create clearance between the nozzle and the print.</source>
        <translation>每次回抽时降低平台，在喷嘴和打印件之间留出间隙。</translation>
    </message>
    <message>
        <source>Only perform a Z Hop when moving over printed parts which cannot be avoided by horizontal motion.</source>
        <translation>只在经过无法通过水平移动避开的已打印部分时执行 Z 抬升。</translation>
    </message>
    <message>
        <source>After the machine switched from one extruder to the other, the build plate is lowered to create clearance.</source>
        <translation>机器从一个挤出机切换到另一个后，降低平台以留出间隙。</translation>
    </message>
    <message>
        <source>Combing keeps the nozzle within already printed areas when traveling.</source>
        <translation>梳理使喷嘴在空驶时保持在已打印区域内。</translation>
    </message>
    <message>
        <source>When greater than zero, combing travel moves that are longer than this distance will use retraction.</source>
        <translation>大于零时，长于此距离的梳理空驶将使用回抽。</translation>
    </message>
    <message>
        <source>Always retract when moving to start an outer wall.</source>
        <translation>移动到外墙起点时始终回抽。</translation>
    </message>
    <message>
        <source>The nozzle avoids already printed parts when traveling.</source>
        <translation>喷嘴在空驶时避开已打印的部分。</translation>
    </message>
    <message>
        <source>The nozzle avoids already printed supports when traveling.</source>
        <translation>喷嘴在空驶时避开已打印的支撑。</translation>
    </message>
    <message>
        <source>The distance between the nozzle and already printed parts when avoiding during travel moves.</source>
        <translation>空驶避让时喷嘴与已打印部分之间的距离。</translation>
    </message>
    <message>
        <source>Start each layer near a given point.</source>
        <translation>每层从给定点附近开始。</translation>
    </message>
    <message>
        <source>The X coordinate of the position near where to find the part to start printing each layer.</source>
        <translation>寻找每层开始打印部分的位置附近的 X 坐标。</translation>
    </message>
    <message>
        <source>The Y coordinate of the position near where to find the part to start printing each layer.</source>
        <translation>寻找每层开始打印部分的位置附近的 Y 坐标。</translation>
    </message>
    <message>
        <source>Whether to include nozzle wipe G-code between layers.</source>
        <translation>是否在层间加入喷嘴擦拭 G 代码。</translation>
    </message>
    <message>
        <source>The distance to move the head back and forth across the brush.</source>
        <translation>打印头在刷子上来回移动的距离。</translation>
    </message>
    <message>
        <source>Number of times to move the nozzle across the brush.</source>
        <translation>喷嘴在刷子上移动的次数。</translation>
    </message>
    <message>
        <source>Enables the print cooling fans while printing.</source>
        <translation>打印时启用打印冷却风扇。</translation>
    </message>
    <message>
        <source>The speed at which the print cooling fans spin.</source>
        <translation>打印冷却风扇的转速。</translation>
    </message>
    <message>
        <source>The speed at which the fans spin before hitting the threshold.</source>
        <translation>达到阈值之前风扇的转速。</translation>
    </message>
    <message>
        <source>The speed at which the fans spin on the minimum layer time.</source>
        <translation>最短单层时间时风扇的转速。</translation>
    </message>
    <message>
        <source>The layer time which sets the threshold between regular fan speed and maximum fan speed.</source>
        <translation>决定常规风扇速度与最大风扇速度之间阈值的单层时间。</translation>
    </message>
    <message>
        <source>The speed at which the fans spin at the start of the print.</source>
        <translation>打印开始时风扇的转速。</translation>
    </message>
    <message>
        <source>The height at which the fans spin on regular fan speed.</source>
        <translation>风扇以常规速度运转的高度。</translation>
    </message>
    <message>
        <source>The layer at which the fans spin on regular fan speed.</source>
        <translation>风扇以常规速度运转的层。</translation>
    </message>
    <message>
        <source>The minimum time spent in a layer.</source>
        <translation>在一层上花费的最短时间。</translation>
    </message>
    <message>
        <source>The minimum print speed, despite slowing down due to the minimum layer time.</source>
        <translation>最低打印速度，即使因最短单层时间而减速也不低于此值。</translation>
    </message>
    <message>
        <source>When the minimum speed is hit because of minimum layer time, lift the head away from the print.</source>
        <translation>因最短单层时间达到最低速度时，将打印头从打印件上抬起。</translation>
    </message>
    <message>
        <source>Lower the printing temperature on very small layers.</source>
        <translation>在非常小的层上降低打印温度。</translation>
    </message>
    <message>
        <source>Printing temperature used for layers whose layer time is under the minimum layer time.</source>
        <translation>单层时间低于最短单层时间的层所使用的打印温度。</translation>
    </message>
    <message>
        <source>Use a separate fan speed while printing bridges.</source>
        <translation>打印桥接时使用单独的风扇速度。</translation>
    </message>
    <message>
        <source>Percentage fan speed to use when printing bridge walls and skin.</source>
        <translation>打印桥接墙和表层时使用的风扇速度百分比。</translation>
    </message>
    <message>
        <source>The fan speed used while printing steep overhangs.</source>
        <translation>打印陡峭悬垂时使用的风扇速度。</translation>
    </message>
    <message>
        <source>Overhangs steeper than this angle are printed with the overhang fan speed.</source>
        <translation>比此角度更陡的悬垂以悬垂风扇速度打印。</translation>
    </message>
    <message>
        <source>The number of the print cooling fan used for this extruder.</source>
        <translation>此挤出机使用的打印冷却风扇编号。</translation>
    </message>
    <message>
        <source>Run the fan at full speed for a moment before lowering it to the wanted speed.</source>
        <translation>先让风扇全速运转片刻，再降低到所需速度。</translation>
    </message>
    <message>
        <source>How long the fan runs at full speed at a kick-start.</source>
        <translation>启动加速时风扇全速运转的时长。</translation>
    </message>
    <message>
        <source>Generate structures to support parts of the model which have overhangs.</source>
        <translation>为模型中有悬垂的部分生成支撑结构。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the support.</source>
        <translation>用于打印支撑的挤出机组。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the infill of the support.</source>
        <translation>用于打印支撑填充的挤出机组。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the first layer of support infill; not overridden uses the support extruder.</source>
        <translation>用于打印首层支撑填充的挤出机组；未覆盖时使用支撑挤出机。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the roofs and floors of the support.</source>
        <translation>用于打印支撑顶板和底板的挤出机组。</translation>
    </message>
    <message>
        <source>Chooses between the techniques available to generate support.</source>
        <translation>在可用的支撑生成方式之间选择。</translation>
    </message>
    <message>
        <source>Adjusts the placement of the support structures.</source>
        <translation>调整支撑结构的放置位置。</translation>
    </message>
    <message>
        <source>The minimum angle of overhangs for which support is added.</source>
        <translation>添加支撑的悬垂最小角度。</translation>
    </message>
    <message>
        <source>The pattern of the support structures of the print.</source>
        <translation>打印中支撑结构的图案。</translation>
    </message>
    <message>
        <source>The number of walls with which to surround support infill.</source>
        <translation>包围支撑填充的墙数。</translation>
    </message>
    <message>
        <source>Connect the ends of the support lines together.</source>
        <translation>将支撑线的端点连接在一起。</translation>
    </message>
    <message>
        <source>Connect the ZigZags. This will increase the strength of the zig zag support structure.</source>
        <translation>连接锯齿线。这会提高锯齿支撑结构的强度。</translation>
    </message>
    <message>
        <source>Adjusts the density of the support structure.</source>
        <translation>调整支撑结构的密度。</translation>
    </message>
    <message>
        <source>Distance between the printed support structure lines.</source>
        <translation>打印的支撑结构线之间的距离。</translation>
    </message>
    <message>
        <source>A list of integer line directions to use for the support infill.</source>
        <translation>用于支撑填充的整数走线方向列表。</translation>
    </message>
    <message>
        <source>Distance from the top/bottom of the support structure to the print.</source>
        <translation>支撑结构顶部/底部到打印件的距离。</translation>
    </message>
    <message>
        <source>Distance from the top of the support to the print.</source>
        <translation>支撑顶部到打印件的距离。</translation>
    </message>
    <message>
        <source>Distance from the print to the bottom of the support.</source>
        <translation>打印件到支撑底部的距离。</translation>
    </message>
    <message>
        <source>Distance of the support structure from the print in the X/Y directions.</source>
        <translation>支撑结构在 X/Y 方向上与打印件的距离。</translation>
    </message>
    <message>
        <source>Whether the Support X/Y Distance overrides the Support Z Distance or vice versa.</source>
        <translation>支撑 X/Y 距离是否优先于支撑 Z 距离，或者相反。</translation>
    </message>
    <message>
        <source>Distance of the support structure from the overhang in the X/Y directions.</source>
        <translation>支撑结构在 X/Y 方向上与悬垂的距离。</translation>
    </message>
    <message>
        <source>The height of the steps of the stair-like bottom of support resting on the model.</source>
        <translation>支撑落在模型上时阶梯状底部的台阶高度。</translation>
    </message>
    <message>
        <source>The maximum distance between support structures in the X/Y directions.</source>
        <translation>支撑结构在 X/Y 方向上的最大间距。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all support polygons in each layer.</source>
        <translation>应用于每层所有支撑多边形的偏移量。</translation>
    </message>
    <message>
        <source>The thickness per layer of support infill material.</source>
        <translation>每层支撑填充材料的厚度。</translation>
    </message>
    <message>
        <source>Number of times to reduce the support infill density by half when getting further below top surfaces.</source>
        <translation>在顶面以下越深处，将支撑填充密度减半的次数。</translation>
    </message>
    <message>
        <source>Minimum area size for support polygons. Polygons which have an area smaller than this value will not be generated.</source>
        <translation>支撑多边形的最小面积。面积小于此值的多边形将不会生成。</translation>
    </message>
    <message>
        <source>Generate a dense interface between the model and the support.</source>
        <translation>在模型和支撑之间生成致密的接触面。</translation>
    </message>
    <message>
        <source>Generate a dense slab of material between the top of support and the model.</source>
        <translation>在支撑顶部和模型之间生成致密的材料板。</translation>
    </message>
    <message>
        <source>Generate a dense slab of material between the bottom of the support and the model.</source>
        <translation>在支撑底部和模型之间生成致密的材料板。</translation>
    </message>
    <message>
        <source>The thickness of the interface of the support where it touches with the model on the bottom or the top.</source>
        <translation>支撑在底部或顶部与模型接触处的接触面厚度。</translation>
    </message>
    <message>
        <source>Adjusts the density of the roofs and floors of the support structure.</source>
        <translation>调整支撑结构顶板和底板的密度。</translation>
    </message>
    <message>
        <source>The pattern with which the interface of the support with the model is printed.</source>
        <translation>打印支撑与模型接触面所使用的图案。</translation>
    </message>
    <message>
        <source>Minimum area size for support interface polygons.</source>
        <translation>支撑接触面多边形的最小面积。</translation>
    </message>
    <message>
        <source>Use specialized towers to support tiny overhang areas.</source>
        <translation>使用专门的塔来支撑微小的悬垂区域。</translation>
    </message>
    <message>
        <source>The diameter of a special tower.</source>
        <translation>专用塔的直径。</translation>
    </message>
    <message>
        <source>Maximum diameter in the X/Y directions of a small area which is to be supported by a specialized support tower.</source>
        <translation>需要由专用支撑塔支撑的小区域在 X/Y 方向上的最大直径。</translation>
    </message>
    <message>
        <source>The angle of a rooftop of a tower.</source>
        <translation>塔顶的角度。</translation>
    </message>
    <message>
        <source>Make support everywhere below the support mesh, so that there's no overhang in the support mesh.</source>
        <translation>在支撑网格下方所有位置生成支撑，使支撑网格中没有悬垂。</translation>
    </message>
    <message>
        <source>The angle of the branches.</source>
        <translation>分支的角度。</translation>
    </message>
    <message>
        <source>The diameter of the thinnest branches of tree support.</source>
        <translation>树状支撑最细分支的直径。</translation>
    </message>
    <message>
        <source>The diameter of the top of the tip of the branches of tree support.</source>
        <translation>树状支撑分支末端顶部的直径。</translation>
    </message>
    <message>
        <source>The diameter of the widest branches of tree support.</source>
        <translation>树状支撑最粗分支的直径。</translation>
    </message>
    <message>
        <source>The angle of the branches' diameter as they gradually become thicker towards the bottom.</source>
        <translation>分支直径向底部逐渐变粗的角度。</translation>
    </message>
    <message>
        <source>Resolution to compute collisions with to avoid hitting the model.</source>
        <translation>为避免碰到模型而计算碰撞所用的分辨率。</translation>
    </message>
    <message>
        <source>The angle of the tilt of conical support.</source>
        <translation>锥形支撑的倾斜角度。</translation>
    </message>
    <message>
        <source>Make support areas smaller at the bottom than at the overhang.</source>
        <translation>使支撑区域在底部比在悬垂处更小。</translation>
    </message>
    <message>
        <source>The width of the brim to print underneath the support.</source>
        <translation>在支撑下方打印的边沿宽度。</translation>
    </message>
    <message>
        <source>Generate a brim within the support infill regions of the first layer.</source>
        <translation>在首层的支撑填充区域内生成边沿。</translation>
    </message>
    <message>
        <source>When enabled, the print cooling fan speed is altered for the skin regions immediately above the support.</source>
        <translation>启用后，会改变支撑正上方表层区域的打印冷却风扇速度。</translation>
    </message>
    <message>
        <source>Percentage fan speed to use when printing the skin regions immediately above the support.</source>
        <translation>打印支撑正上方表层区域时使用的风扇速度百分比。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the skirt/brim/raft.</source>
        <translation>用于打印裙边/边沿/底座的挤出机组。</translation>
    </message>
    <message>
        <source>Different options that help to improve both priming your extrusion and adhesion to the build plate.</source>
        <translation>帮助改善挤出装填和平台附着的不同选项。</translation>
    </message>
    <message>
        <source>Whether to prime the filament with a blob before printing.</source>
        <translation>打印前是否用料滴装填耗材。</translation>
    </message>
    <message>
        <source>Multiple skirt lines help to prime your extrusion better for small models.</source>
        <translation>多条裙边线有助于小模型更好地装填挤出。</translation>
    </message>
    <message>
        <source>The horizontal distance between the skirt and the first layer of the print.</source>
        <translation>裙边与打印件首层之间的水平距离。</translation>
    </message>
    <message>
        <source>The minimum length of the skirt or brim.</source>
        <translation>裙边或边沿的最小长度。</translation>
    </message>
    <message>
        <source>The distance from the model to the outermost brim line.</source>
        <translation>模型到最外层边沿线的距离。</translation>
    </message>
    <message>
        <source>The number of lines used for a brim.</source>
        <translation>边沿使用的线数。</translation>
    </message>
    <message>
        <source>The horizontal distance between the first brim line and the outline of the first layer of the print.</source>
        <translation>第一条边沿线与打印件首层轮廓之间的水平距离。</translation>
    </message>
    <message>
        <source>Enforce brim to be printed around the model even if that space would otherwise be occupied by support.</source>
        <translation>即使该空间本应被支撑占用，也强制在模型周围打印边沿。</translation>
    </message>
    <message>
        <source>Only print the brim on the outside of the model.</source>
        <translation>只在模型外侧打印边沿。</translation>
    </message>
    <message>
        <source>If the raft is enabled, this is the extra raft area around the model which is also given a raft.</source>
        <translation>启用底座时，模型周围同样生成底座的额外区域。</translation>
    </message>
    <message>
        <source>This setting controls how much inner corners in the raft outline are rounded.</source>
        <translation>此设置控制底座轮廓内角的圆滑程度。</translation>
    </message>
    <message>
        <source>The gap between the final raft layer and the first layer of the model.</source>
        <translation>最后一层底座与模型首层之间的间隙。</translation>
    </message>
    <message>
        <source>Make the first and second layer of the model overlap in the Z direction to compensate for the filament lost in the airgap.</source>
        <translation>使模型第一层和第二层在 Z 方向上重叠，以补偿空隙中损失的耗材。</translation>
    </message>
    <message>
        <source>The number of top layers on top of the 2nd raft layer.</source>
        <translation>第二层底座之上的顶层数。</translation>
    </message>
    <message>
        <source>Layer thickness of the top raft layers.</source>
        <translation>底座顶层的层厚。</translation>
    </message>
    <message>
        <source>Width of the lines in the top surface of the raft.</source>
        <translation>底座顶面的线宽。</translation>
    </message>
    <message>
        <source>Layer thickness of the middle raft layer.</source>
        <translation>底座中间层的层厚。</translation>
    </message>
    <message>
        <source>Width of the lines in the middle raft layer.</source>
        <translation>底座中间层的线宽。</translation>
    </message>
    <message>
        <source>Layer thickness of the base raft layer.</source>
        <translation>底座基础层的层厚。</translation>
    </message>
    <message>
        <source>Width of the lines in the base raft layer.</source>
        <translation>底座基础层的线宽。</translation>
    </message>
    <message>
        <source>The speed at which the raft is printed.</source>
        <translation>打印底座的速度。</translation>
    </message>
    <message>
        <source>The fan speed for the raft.</source>
        <translation>底座的风扇速度。</translation>
    </message>
    <message>
        <source>Print a tower next to the print which serves to prime the material after each nozzle switch.</source>
        <translation>在打印件旁边打印一座塔，用于每次切换喷嘴后装填材料。</translation>
    </message>
    <message>
        <source>The width of the prime tower.</source>
        <translation>擦料塔的宽度。</translation>
    </message>
    <message>
        <source>The minimum volume for each layer of the prime tower in order to purge enough material.</source>
        <translation>擦料塔每层的最小体积，以便清除足够的材料。</translation>
    </message>
    <message>
        <source>The x coordinate of the position of the prime tower.</source>
        <translation>擦料塔位置的 X 坐标。</translation>
    </message>
    <message>
        <source>The y coordinate of the position of the prime tower.</source>
        <translation>擦料塔位置的 Y 坐标。</translation>
    </message>
    <message>
        <source>After printing the prime tower with one nozzle, wipe the oozed material from the other nozzle off on the prime tower.</source>
        <translation>用一个喷嘴打印擦料塔后，在擦料塔上擦去另一个喷嘴渗出的材料。</translation>
    </message>
    <message>
        <source>Prime-towers might need the extra adhesion afforded by a brim even if the model doesn't.</source>
        <translation>即使模型不需要，擦料塔也可能需要边沿提供的额外附着力。</translation>
    </message>
    <message>
        <source>Enable exterior ooze shield. This will create a shell around the model which is likely to wipe a second nozzle.</source>
        <translation>启用外部防漏罩。这会在模型周围生成一层外壳，可擦拭第二个喷嘴。</translation>
    </message>
    <message>
        <source>The maximum angle a part in the ooze shield will have.</source>
        <translation>防漏罩中部件的最大角度。</translation>
    </message>
    <message>
        <source>Distance of the ooze shield from the print, in the X/Y directions.</source>
        <translation>防漏罩在 X/Y 方向上与打印件的距离。</translation>
    </message>
    <message>
        <source>The amount of retraction when switching extruders.</source>
        <translation>切换挤出机时的回抽量。</translation>
    </message>
    <message>
        <source>The speed at which the filament is retracted during a nozzle switch retract.</source>
        <translation>喷嘴切换回抽时耗材回抽的速度。</translation>
    </message>
    <message>
        <source>Extra material to prime after nozzle switching.</source>
        <translation>切换喷嘴后额外装填的材料。</translation>
    </message>
    <message>
        <source>Ignore the internal geometry arising from overlapping volumes within a mesh and print the volumes as one.</source>
        <translation>忽略网格内重叠体积产生的内部几何形状，将这些体积作为一个整体打印。</translation>
    </message>
    <message>
        <source>Remove the holes in each layer and keep only the outside shape.</source>
        <translation>移除每层中的孔洞，只保留外部形状。</translation>
    </message>
    <message>
        <source>Extensive stitching tries to stitch up open holes in the mesh by closing the hole with touching polygons.</source>
        <translation>广泛缝合会尝试用相接的多边形封闭网格中的开放孔洞。</translation>
    </message>
    <message>
        <source>Normally the slicer tries to stitch up small holes in the mesh and remove parts of a layer with big holes.</source>
        <translation>通常切片软件会尝试缝合网格中的小孔，并移除层中有大孔的部分。</translation>
    </message>
    <message>
        <source>Make meshes which are touching each other overlap a bit.</source>
        <translation>使相互接触的网格稍微重叠。</translation>
    </message>
    <message>
        <source>Remove areas where multiple meshes are overlapping with each other.</source>
        <translation>移除多个网格相互重叠的区域。</translation>
    </message>
    <message>
        <source>Switch to which mesh intersecting volumes will belong with every layer.</source>
        <translation>每层切换网格相交体积所属的网格。</translation>
    </message>
    <message>
        <source>Remove empty layers beneath the first printed layer if they are present.</source>
        <translation>如果首个打印层下方存在空白层，则将其移除。</translation>
    </message>
    <message>
        <source>The minimum size of a line segment after slicing.</source>
        <translation>切片后线段的最小尺寸。</translation>
    </message>
    <message>
        <source>The minimum size of a travel line segment after slicing.</source>
        <translation>切片后空驶线段的最小尺寸。</translation>
    </message>
    <message>
        <source>The maximum deviation allowed when reducing the resolution for the Maximum Resolution setting.</source>
        <translation>为“最大分辨率”设置降低分辨率时允许的最大偏差。</translation>
    </message>
    <message>
        <source>The maximum extrusion area deviation allowed when removing intermediate points from a straight line.</source>
        <translation>从直线中移除中间点时允许的最大挤出面积偏差。</translation>
    </message>
    <message>
        <source>Whether to print all models one layer at a time or to wait for one model to finish before moving on to the next.</source>
        <translation>是一层一层地同时打印所有模型，还是等一个模型完成后再打印下一个。</translation>
    </message>
    <message>
        <source>Use this mesh to modify the infill of other meshes with which it overlaps.</source>
        <translation>使用此网格修改与其重叠的其他网格的填充。</translation>
    </message>
    <message>
        <source>Determines the priority of this mesh when considering overlapping volumes.</source>
        <translation>决定在考虑重叠体积时此网格的优先级。</translation>
    </message>
    <message>
        <source>Limit the volume of this mesh to within other meshes.</source>
        <translation>将此网格的体积限制在其他网格之内。</translation>
    </message>
    <message>
        <source>Print models as a mold, which can be cast in order to get a model which resembles the models on the build plate.</source>
        <translation>将模型打印为模具，浇铸后可得到与平台上模型相似的模型。</translation>
    </message>
    <message>
        <source>The minimal distance between the outside of the mold and the outside of the model.</source>
        <translation>模具外侧与模型外侧之间的最小距离。</translation>
    </message>
    <message>
        <source>The height above horizontal parts in your model which to print mold.</source>
        <translation>在模型水平部分之上打印模具的高度。</translation>
    </message>
    <message>
        <source>The angle of overhang of the outer walls created for the mold.</source>
        <translation>为模具生成的外墙的悬垂角度。</translation>
    </message>
    <message>
        <source>Use this mesh to specify support areas.</source>
        <translation>使用此网格指定支撑区域。</translation>
    </message>
    <message>
        <source>Use this mesh to specify where no part of the model should be detected as overhang.</source>
        <translation>使用此网格指定模型中不应被检测为悬垂的部分。</translation>
    </message>
    <message>
        <source>Treat the model as a surface only, a volume, or volumes with loose surfaces.</source>
        <translation>将模型视为仅表面、体积，或带有松散表面的体积。</translation>
    </message>
    <message>
        <source>Spiralize smooths out the Z move of the outer edge. This is also called Vase Mode.</source>
        <translation>螺旋化会平滑外边缘的 Z 移动。这也称为花瓶模式。</translation>
    </message>
    <message>
        <source>Smooth the spiralized contours to reduce the visibility of the Z seam.</source>
        <translation>平滑螺旋化的轮廓，以降低 Z 缝的可见度。</translation>
    </message>
    <message>
        <source>Use relative extrusion rather than absolute extrusion.</source>
        <translation>使用相对挤出而非绝对挤出。</translation>
    </message>
    <message>
        <source>A text appended to the job name of every exported G-code file.</source>
        <translation>附加到每个导出的 G 代码文件任务名称后的文字。</translation>
    </message>
    <message>
        <source>Generate a tree-like support with branches that support your print.</source>
        <translation>生成带有分支的树状支撑来支撑打印件。</translation>
    </message>
    <message>
        <source>Enable control of how the model surface is sliced.</source>
        <translation>启用对模型表面切片方式的控制。</translation>
    </message>
    <message>
        <source>Vertical tolerance in the sliced layers.</source>
        <translation>切片层中的垂直公差。</translation>
    </message>
    <message>
        <source>Width of a single line of the areas at the top of the print.</source>
        <translation>打印件顶部区域单条线的宽度。</translation>
    </message>
    <message>
        <source>The number of top most skin layers.</source>
        <translation>最顶部表层的层数。</translation>
    </message>
    <message>
        <source>The pattern of the top most layers.</source>
        <translation>最顶部几层的图案。</translation>
    </message>
    <message>
        <source>This will create a wall around the model, which traps (hot) air and shields against exterior airflow.</source>
        <translation>这会在模型周围生成一道墙，留住（热）空气并阻挡外部气流。</translation>
    </message>
    <message>
        <source>Distance of the draft shield from the print, in the X/Y directions.</source>
        <translation>防风罩在 X/Y 方向上与打印件的距离。</translation>
    </message>
    <message>
        <source>Set the height of the draft shield.</source>
        <translation>设置防风罩的高度。</translation>
    </message>
    <message>
        <source>Height limitation of the draft shield.</source>
        <translation>防风罩的高度限制。</translation>
    </message>
    <message>
        <source>Change the geometry of the printed model such that minimal support is required.</source>
        <translation>改变打印模型的几何形状，使所需的支撑最少。</translation>
    </message>
    <message>
        <source>The maximum angle of overhangs after they have been made printable.</source>
        <translation>悬垂变为可打印后的最大角度。</translation>
    </message>
    <message>
        <source>The maximum area of a hole in the base of the model before it's removed by Make Overhang Printable.</source>
        <translation>在被“使悬垂可打印”移除之前，模型底部孔洞的最大面积。</translation>
    </message>
    <message>
        <source>Coasting replaces the last part of an extrusion path with a travel path.</source>
        <translation>滑行会用空驶路径替换挤出路径的最后一段。</translation>
    </message>
    <message>
        <source>The volume otherwise oozed. This value should generally be close to the nozzle diameter cubed.</source>
        <translation>原本会渗出的体积。此值通常应接近喷嘴直径的立方。</translation>
    </message>
    <message>
        <source>The smallest volume an extrusion path should have before allowing coasting.</source>
        <translation>允许滑行之前挤出路径应有的最小体积。</translation>
    </message>
    <message>
        <source>The speed by which to move during coasting, relative to the speed of the extrusion path.</source>
        <translation>滑行时的移动速度，相对于挤出路径的速度。</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a rough and fuzzy look.</source>
        <translation>打印外墙时随机抖动，使表面呈现粗糙的绒毛质感。</translation>
    </message>
    <message>
        <source>Jitter only the parts' outlines and not the parts' holes.</source>
        <translation>只抖动部件的轮廓，不抖动部件的孔洞。</translation>
    </message>
    <message>
        <source>The width within which to jitter.</source>
        <translation>抖动的宽度范围。</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.</source>
        <translation>在每条线段上引入的随机点之间的平均距离。</translation>
    </message>
    <message>
        <source>Detect bridges and modify print speed, flow and fan settings while bridges are printed.</source>
        <translation>检测桥接，并在打印桥接时修改打印速度、流量和风扇设置。</translation>
    </message>
    <message>
        <source>Unsupported walls shorter than this will be printed using the normal wall settings.</source>
        <translation>短于此长度的无支撑墙将使用普通墙设置打印。</translation>
    </message>
    <message>
        <source>If a skin region is supported for less than this percentage of its area, print it using the bridge settings.</source>
        <translation>如果表层区域被支撑的面积少于此百分比，则使用桥接设置打印。</translation>
    </message>
    <message>
        <source>The speed at which the bridge walls are printed.</source>
        <translation>打印桥接墙的速度。</translation>
    </message>
    <message>
        <source>When printing bridge walls, the amount of material extruded is multiplied by this value.</source>
        <translation>打印桥接墙时，挤出的材料量乘以此值。</translation>
    </message>
    <message>
        <source>The speed at which bridge skin regions are printed.</source>
        <translation>打印桥接表层区域的速度。</translation>
    </message>
    <message>
        <source>When printing bridge skin regions, the amount of material extruded is multiplied by this value.</source>
        <translation>打印桥接表层区域时，挤出的材料量乘以此值。</translation>
    </message>
    <message>
        <source>The density of the bridge skin layer.</source>
        <translation>桥接表层的密度。</translation>
    </message>
    <message>
        <source>Print overhanging walls at a reduced speed.</source>
        <translation>以较低的速度打印悬垂墙。</translation>
    </message>
    <message>
        <source>Walls that overhang more than this angle will be printed using overhanging wall settings.</source>
        <translation>悬垂超过此角度的墙将使用悬垂墙设置打印。</translation>
    </message>
    <message>
        <source>Overhanging walls will be printed at this percentage of their normal print speed.</source>
        <translation>悬垂墙将以其正常打印速度的此百分比打印。</translation>
    </message>
    <message>
        <source>Polygons in sliced layers that have a circumference smaller than this amount will be filtered out.</source>
        <translation>切片层中周长小于此值的多边形将被过滤掉。</translation>
    </message>
    <message>
        <source>Compensate the flow rate for the pressure in the nozzle.</source>
        <translation>根据喷嘴中的压力补偿流量。</translation>
    </message>
    <message>
        <source>The maximum distance in mm to move the filament to compensate for changes in flow rate.</source>
        <translation>为补偿流量变化而移动耗材的最大距离（mm）。</translation>
    </message>
    <message>
        <source>How far to move the filament in order to compensate for changes in flow rate, as a percentage.</source>
        <translation>为补偿流量变化而移动耗材的距离，以百分比表示。</translation>
    </message>
    <message>
        <source>Print only the outside surface with a sparse webbed structure, printing 'in thin air'.</source>
        <translation>只用稀疏的网状结构打印外表面，“在空中”打印。</translation>
    </message>
    <message>
        <source>The height of the upward and diagonally downward lines between two horizontal parts.</source>
        <translation>两个水平部分之间向上和斜向下线条的高度。</translation>
    </message>
    <message>
        <source>Speed at which the nozzle moves when extruding material.</source>
        <translation>挤出材料时喷嘴的移动速度。</translation>
    </message>
    <message>
        <source>Skip some support line connections to make the support structure easier to break away.</source>
        <translation>跳过部分支撑线连接，使支撑结构更容易拆除。</translation>
    </message>
    <message>
        <source>Skip one in every N connection lines to make the support structure easier to break away.</source>
        <translation>每 N 条连接线跳过一条，使支撑结构更容易拆除。</translation>
    </message>
    <message>
        <source>Emit a pressure advance command for the print's material at the start of the print.</source>
        <translation>在打印开始时为打印材料发出压力提前命令。</translation>
    </message>
    <message>
        <source>The pressure advance factor written to the G-code.</source>
        <translation>写入 G 代码的压力提前系数。</translation>
    </message>
    <message>
        <source>Blend the start and end of each outer wall loop over a length instead of a point.</source>
        <translation>在一段长度而非一个点上混合每圈外墙的起点和终点。</translation>
    </message>
    <message>
        <source>The length over which the scarf joint blends.</source>
        <translation>斜接缝混合的长度。</translation>
    </message>
    <message>
        <source>The number of steps in which the height of the scarf joint changes.</source>
        <translation>斜接缝高度变化的步数。</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Elliptic</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Marlin</source>
        <translation>Marlin</translation>
    </message>
    <message>
        <source>Marlin (Volumetric)</source>
        <translation>Marlin（体积）</translation>
    </message>
    <message>
        <source>RepRap</source>
        <translation>RepRap</translation>
    </message>
    <message>
        <source>Griffin</source>
        <translation>Griffin</translation>
    </message>
    <message>
        <source>Repetier</source>
        <translation>Repetier</translation>
    </message>
    <message>
        <source>Makerbot</source>
        <translation>Makerbot</translation>
    </message>
    <message>
        <source>Inside To Outside</source>
        <translation>由内向外</translation>
    </message>
    <message>
        <source>Outside To Inside</source>
        <translation>由外向内</translation>
    </message>
    <message>
        <source>User Specified</source>
        <translation>用户指定</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>最短</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Sharpest Corner</source>
        <translation>最尖角</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>左后</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>右后</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>右前</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>前</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>左前</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Hide Seam</source>
        <translation>隐藏接缝</translation>
    </message>
    <message>
        <source>Expose Seam</source>
        <translation>暴露接缝</translation>
    </message>
    <message>
        <source>Hide or Expose Seam</source>
        <translation>隐藏或暴露接缝</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>智能隐藏</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Zig Zag</source>
        <translation>锯齿</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Tri-Hexagon</source>
        <translation>三六边形</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>立方体</translation>
    </message>
    <message>
        <source>Cubic Subdivision</source>
        <translation>立方体细分</translation>
    </message>
    <message>
        <source>Octet</source>
        <translation>八面体</translation>
    </message>
    <message>
        <source>Quarter Cubic</source>
        <translation>四分之一立方体</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>十字</translation>
    </message>
    <message>
        <source>Cross 3D</source>
        <translation>3D 十字</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>螺旋二十四面体</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>闪电</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Not in Skin</source>
        <translation>不在表层中</translation>
    </message>
    <message>
        <source>Within Infill</source>
        <translation>在填充内</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>树状</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>接触平台</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>所有位置</translation>
    </message>
    <message>
        <source>X/Y overrides Z</source>
        <translation>X/Y 优先于 Z</translation>
    </message>
    <message>
        <source>Z overrides X/Y</source>
        <translation>Z 优先于 X/Y</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>裙边</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>边沿</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>All at Once</source>
        <translation>同时打印</translation>
    </message>
    <message>
        <source>One at a Time</source>
        <translation>逐个打印</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>绝对</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相对</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中间</translation>
    </message>
    <message>
        <source>Exclusive</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Inclusive</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>完整</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>有限</translation>
    </message>
</context>
<context>
    <name>HostShell</name>
    <message>
        <source>Slicing finished: %1 layers, %2</source>
        <translation>切片完成：%1 层，%2</translation>
    </message>
    <message>
        <source>Unknown work mode: %1</source>
        <translation>未知工作模式：%1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>未知主题：%1</translation>
    </message>
    <message>
        <source>No G-code to export: slice the models first</source>
        <translation>没有可导出的 G-code：请先切片模型</translation>
    </message>
    <message>
        <source>G-code exported to %1</source>
        <translation>G-code 已导出到 %1</translation>
    </message>
    <message>
        <source>No G-code to upload: slice the models first</source>
        <translation>没有可上传的 G 代码：请先切片模型</translation>
    </message>
    <message>
        <source>Uploading G-code to Plyvo Cloud ...</source>
        <translation>正在将 G-code 上传到 Plyvo 云……</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>未知语言：%1</translation>
    </message>
    <message>
        <source>%1: done</source>
        <translation>%1：完成</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>未选择模型</translation>
    </message>
    <message>
        <source>Unknown command action "%1" (%2)</source>
        <translation>未知的命令操作“%1”（%2）</translation>
    </message>
    <message>
        <source>%1: %2 models</source>
        <translation>%1：%2 个模型</translation>
    </message>
    <message>
        <source>View: %1</source>
        <translation>视图：%1</translation>
    </message>
    <message>
        <source>Log folder: %1</source>
        <translation>日志文件夹：%1</translation>
    </message>
</context>
<context>
    <name>HostSplit</name>
    <message>
        <source>No model is selected</source>
        <translation>未选择模型</translation>
    </message>
    <message>
        <source>The cutting plane does not cross the selected model</source>
        <translation>切割平面未穿过所选模型</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) split</source>
        <translation>
            <numerusform>已拆分 %n 个模型</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HostSupport</name>
    <message>
        <source>Support grid "%1" refused</source>
        <translation>支撑网格“%1”被拒绝</translation>
    </message>
    <message>
        <source>Support angle "%1" refused: 0 to 90°</source>
        <translation>支撑角度“%1”被拒绝：应为 0 到 90°</translation>
    </message>
    <message>
        <source>%1 supports generated</source>
        <translation>已生成 %1 个支撑</translation>
    </message>
</context>
<context>
    <name>HubTriggers</name>
    <message>
        <source>Remove all models and their supports from the build plate?</source>
        <translation>从平台上移除所有模型及其支撑？</translation>
    </message>
    <message>
        <source>The temporary project was opened</source>
        <translation>已打开临时项目</translation>
    </message>
</context>
<context>
    <name>ImageButton_ToolTip</name>
    <message>
        <source>Home all axes</source>
        <translation>所有轴归零</translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>无法读取图片：%1</translation>
    </message>
    <message>
        <source>Choose a picture first</source>
        <translation>请先选择一张图片</translation>
    </message>
    <message>
        <source>No relief could be made of this picture</source>
        <translation>无法用这张图片生成浮雕</translation>
    </message>
    <message>
        <source>Relief added: %1 x %2 mm, %3 mm high</source>
        <translation>已添加浮雕：%1 x %2 毫米，高 %3 毫米</translation>
    </message>
</context>
<context>
    <name>ImageImportHost</name>
    <message>
        <source>The relief dialog is not available</source>
        <translation>浮雕对话框不可用</translation>
    </message>
    <message>
        <source>Choose a picture for the relief</source>
        <translation>选择浮雕图片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Image Config</source>
        <translation>图片配置</translation>
    </message>
    <message>
        <source>Base(mm)</source>
        <translation>底座(mm)</translation>
    </message>
    <message>
        <source>Height(mm)</source>
        <translation>高度(mm)</translation>
    </message>
    <message>
        <source>Width(mm)</source>
        <translation>宽度(mm)</translation>
    </message>
    <message>
        <source>Darker is higher</source>
        <translation>越暗越高</translation>
    </message>
    <message>
        <source>Lighter is higher</source>
        <translation>越亮越高</translation>
    </message>
    <message>
        <source>Color model</source>
        <translation>颜色模式</translation>
    </message>
    <message>
        <source>Smothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Input 0-18</source>
        <translation>输入 0-18</translation>
    </message>
    <message>
        <source>Please make sure the input is not empty !!</source>
        <translation>请确保输入不为空！！</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>size:</source>
        <translation>尺寸：</translation>
    </message>
</context>
<context>
    <name>InfoPanelMini</name>
    <message>
        <source> Model(s) Invalid</source>
        <translation> 模型无效</translation>
    </message>
</context>
<context>
    <name>InfoPanelMulit</name>
    <message>
        <source> Model(s) Invalid</source>
        <translation> 模型无效</translation>
    </message>
    <message>
        <source>Total Triangles:</source>
        <translation>三角面总数：</translation>
    </message>
    <message>
        <source>Total Vertices:</source>
        <translation>顶点总数：</translation>
    </message>
    <message>
        <source>Illegal Edge:</source>
        <translation>非法边：</translation>
    </message>
    <message>
        <source>Illegal Normal:</source>
        <translation>非法法线：</translation>
    </message>
    <message>
        <source>Hole num:</source>
        <translation>孔洞数：</translation>
    </message>
    <message>
        <source>Self_intersections num:</source>
        <translation>自相交数：</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>InfoPanelRepair</name>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>包围盒：</translation>
    </message>
    <message>
        <source>Total Triangles:</source>
        <translation>三角面总数：</translation>
    </message>
    <message>
        <source>Total Vertices:</source>
        <translation>顶点总数：</translation>
    </message>
    <message>
        <source>Illegal Edge:</source>
        <translation>非法边：</translation>
    </message>
    <message>
        <source>Illegal Normal:</source>
        <translation>非法法线：</translation>
    </message>
    <message>
        <source>Hole num:</source>
        <translation>孔洞数：</translation>
    </message>
    <message>
        <source>Self_intersections num:</source>
        <translation>自相交数：</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修复</translation>
    </message>
</context>
<context>
    <name>InfoRow</name>
    <message>
        <source>Size:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>体积：</translation>
    </message>
    <message>
        <source>Total Triangles:</source>
        <translation>三角面总数：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
</context>
<context>
    <name>LanguagePreferDlg</name>
    <message>
        <source>Prefer Set</source>
        <translation>偏好设置</translation>
    </message>
    <message>
        <source>Monetary unit: </source>
        <translation>货币单位：</translation>
    </message>
    <message>
        <source>Save Project Time Interval: </source>
        <translation>保存项目时间间隔：</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Save Project Time Interval can not be empty</source>
        <translation>保存项目时间间隔不能为空</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>请选择语言种类：（Please select the language:）</source>
        <translation>请选择语言种类：（Please select the language:）</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
</context>
<context>
    <name>LaserFontSettings</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Please input text</source>
        <translation>请输入文字</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字号</translation>
    </message>
</context>
<context>
    <name>LaserImageSettings</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Line Gray</source>
        <translation>线条灰度</translation>
    </message>
    <message>
        <source>Jitter Gray</source>
        <translation>抖动灰度</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>矢量</translation>
    </message>
    <message>
        <source>Original Image Show</source>
        <translation>原图显示</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Flip Model</source>
        <translation>翻转模型</translation>
    </message>
    <message>
        <source>No Flip</source>
        <translation>不翻转</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Simultaneously</source>
        <translation>同时</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
</context>
<context>
    <name>LaserPanel</name>
    <message>
        <source>Object List</source>
        <translation>对象列表</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Processing Mode</source>
        <translation>加工模式</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Working Parameters</source>
        <translation>工作参数</translation>
    </message>
    <message>
        <source>Power Rate</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Run Count</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Speed Rate</source>
        <translation>速度比例</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空驶速度</translation>
    </message>
    <message>
        <source>Work Speed</source>
        <translation>加工速度</translation>
    </message>
    <message>
        <source>Generate GCode</source>
        <translation>生成 G 代码</translation>
    </message>
    <message>
        <source>Model out of range, please put 'red' model in the printer!</source>
        <translation>模型超出范围，请将“红色”模型放入打印范围内！</translation>
    </message>
</context>
<context>
    <name>LaserRClickMenu</name>
    <message>
        <source>Delete Object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>Set the top</source>
        <translation>设为顶部</translation>
    </message>
    <message>
        <source>Set the bottom</source>
        <translation>设为底部</translation>
    </message>
</context>
<context>
    <name>LaserShapeRow</name>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>LaserShapeSettings</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>均匀</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
</context>
<context>
    <name>LaserSliceSettings</name>
    <message>
        <source>Generate GCode</source>
        <translation>生成 G 代码</translation>
    </message>
</context>
<context>
    <name>LaserSliderRow</name>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
</context>
<context>
    <name>LaserToolBar</name>
    <message>
        <source>Pickup</source>
        <translation>拾取</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
</context>
<context>
    <name>LaserToolButton</name>
    <message>
        <source>Pickup</source>
        <translation>拾取</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>LeftToolSpinBox</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Clone count</source>
        <translation>克隆数量</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>LicenseDescriptionDlg</name>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format, so long as attribution is given to the creator. The license allows for commercial use.</source>
        <translation>此许可允许使用者以任何媒介或格式分发、混编、改编作品并在其基础上创作，只要注明原作者即可。此许可允许商业使用。</translation>
    </message>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format, so long as attribution is given to the creator. The license allows for commercial use. If you remix, adapt, or build upon the material, you must license the modified material under identical terms.</source>
        <translation>此许可允许使用者以任何媒介或格式分发、混编、改编作品并在其基础上创作，只要注明原作者即可。此许可允许商业使用。如果您混编、改编作品或在其基础上创作，必须以相同的条款授权修改后的作品。</translation>
    </message>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format for noncommercial purposes only, and only so long as attribution is given to the creator.</source>
        <translation>此许可允许使用者以任何媒介或格式分发、混编、改编作品并在其基础上创作，仅限非商业用途，且须注明原作者。</translation>
    </message>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format for noncommercial purposes only, and only so long as attribution is given to the creator. If you remix, adapt, or build upon the material, you must license the modified material under identical terms.</source>
        <translation>此许可允许使用者以任何媒介或格式分发、混编、改编作品并在其基础上创作，仅限非商业用途，且须注明原作者。如果您混编、改编作品或在其基础上创作，必须以相同的条款授权修改后的作品。</translation>
    </message>
    <message>
        <source>This license allows reusers to copy and distribute the material in any medium or format in unadapted form only, and only so long as attribution is given to the creator. The license allows for commercial use.</source>
        <translation>此许可允许使用者以任何媒介或格式复制和分发未经改编的作品，但须注明原作者。此许可允许商业使用。</translation>
    </message>
    <message>
        <source>This license allows reusers to copy and distribute the material in any medium or format in unadapted form only, for noncommercial purposes only, and only so long as attribution is given to the creator.</source>
        <translation>此许可允许使用者以任何媒介或格式复制和分发未经改编的作品，仅限非商业用途，且须注明原作者。</translation>
    </message>
    <message>
        <source>(aka CC Zero) is a public dedication tool, which allows creators to give up their copyright and put their works into the worldwide public domain.</source>
        <translation>（又称 CC Zero）是一种公共领域贡献工具，允许创作者放弃版权，将作品置于全球公共领域。</translation>
    </message>
    <message>
        <source>Plyvo Cloud protect designer's copyrighted works</source>
        <translation>Plyvo 云保护设计师的版权作品</translation>
    </message>
    <message>
        <source>In Plyvo Cloud, your original work (inc 3D prints &amp; articles) is restrictedly protected under Creative Commons Licenses 4.0. If you find any breach of agreement, please contact us to discuss further action.</source>
        <translation>在 Plyvo 云中，您的原创作品（包括 3D 打印作品和文章）受知识共享 4.0 许可协议的严格保护。如发现任何违反协议的行为，请联系我们商讨进一步处理。</translation>
    </message>
</context>
<context>
    <name>LoaderControl</name>
    <message>
        <source>%1 models arranged on the plate</source>
        <translation>已在平台上排列 %1 个模型</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Afghanistan</source>
        <translation>阿富汗</translation>
    </message>
    <message>
        <source>Albania</source>
        <translation>阿尔巴尼亚</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>阿尔及利亚</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>安道尔</translation>
    </message>
    <message>
        <source>Angola</source>
        <translation>安哥拉</translation>
    </message>
    <message>
        <source>Anguilla</source>
        <translation>安圭拉</translation>
    </message>
    <message>
        <source>Antigua and Barbuda</source>
        <translation>安提瓜和巴布达</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>亚美尼亚</translation>
    </message>
    <message>
        <source>Ascension</source>
        <translation>阿森松岛</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳大利亚</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奥地利</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>阿塞拜疆</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>巴哈马</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>孟加拉国</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>巴巴多斯</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>白俄罗斯</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利时</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>伯利兹</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>贝宁</translation>
    </message>
    <message>
        <source>Bermuda Is</source>
        <translation>百慕大群岛</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>玻利维亚</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>博茨瓦纳</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>文莱</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亚</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>布基纳法索</translation>
    </message>
    <message>
        <source>Burma</source>
        <translation>缅甸</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>布隆迪</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>喀麦隆</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Cayman Is</source>
        <translation>开曼群岛</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中非共和国</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>乍得</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>智利</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>哥伦比亚</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>刚果</translation>
    </message>
    <message>
        <source>Cook Is</source>
        <translation>库克群岛</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>哥斯达黎加</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>塞浦路斯</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>捷克</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麦</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>吉布提</translation>
    </message>
    <message>
        <source>Dominica Rep</source>
        <translation>多米尼加共和国</translation>
    </message>
    <message>
        <source>EI Salvador</source>
        <translation>萨尔瓦多</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>厄瓜多尔</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>爱沙尼亚</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>埃塞俄比亚</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>斐济</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬兰</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法国</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>法属圭亚那</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>法属波利尼西亚</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>加蓬</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>冈比亚</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>格鲁吉亚</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德国</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>加纳</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>直布罗陀</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希腊</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>格林纳达</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>关岛</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>危地马拉</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>几内亚</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>圭亚那</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>海地</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>洪都拉斯</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>中国香港</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>冰岛</translation>
    </message>
    <message>
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>印度尼西亚</translation>
    </message>
    <message>
        <source>Iran</source>
        <translation>伊朗</translation>
    </message>
    <message>
        <source>Iraq</source>
        <translation>伊拉克</translation>
    </message>
    <message>
        <source>Ireland</source>
        <translation>爱尔兰</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>意大利</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>科特迪瓦</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>牙买加</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>约旦</translation>
    </message>
    <message>
        <source>Kampuchea (Cambodia )</source>
        <translation>柬埔寨</translation>
    </message>
    <message>
        <source>Kazakstan</source>
        <translation>哈萨克斯坦</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>肯尼亚</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>韩国</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉尔吉斯斯坦</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>老挝</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脱维亚</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>黎巴嫩</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>莱索托</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>利比里亚</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>利比亚</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>列支敦士登</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>立陶宛</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>卢森堡</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>中国澳门</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>马达加斯加</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>马拉维</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>马来西亚</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>马尔代夫</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>马里</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>马耳他</translation>
    </message>
    <message>
        <source>Mariana Is</source>
        <translation>马里亚纳群岛</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>马提尼克</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>毛里求斯</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩尔多瓦</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>摩纳哥</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>蒙古</translation>
    </message>
    <message>
        <source>Montserrat Is</source>
        <translation>蒙特塞拉特岛</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>摩洛哥</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>莫桑比克</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>纳米比亚</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>瑙鲁</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>尼泊尔</translation>
    </message>
    <message>
        <source>Netheriands Antilles</source>
        <translation>荷属安的列斯</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>新西兰</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>尼加拉瓜</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>尼日尔</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>尼日利亚</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>朝鲜</translation>
    </message>
    <message>
        <source>Norway</source>
        <translation>挪威</translation>
    </message>
    <message>
        <source>Oman</source>
        <translation>阿曼</translation>
    </message>
    <message>
        <source>Pakistan</source>
        <translation>巴基斯坦</translation>
    </message>
    <message>
        <source>Panama</source>
        <translation>巴拿马</translation>
    </message>
    <message>
        <source>Papua New Cuinea</source>
        <translation>巴布亚新几内亚</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>秘鲁</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>菲律宾</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波兰</translation>
    </message>
    <message>
        <source>Portugal</source>
        <translation>葡萄牙</translation>
    </message>
    <message>
        <source>Puerto Rico</source>
        <translation>波多黎各</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>卡塔尔</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>留尼汪</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>罗马尼亚</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>俄罗斯</translation>
    </message>
    <message>
        <source>Saint Lueia</source>
        <translation>圣卢西亚</translation>
    </message>
    <message>
        <source>Saint Vincent</source>
        <translation>圣文森特</translation>
    </message>
    <message>
        <source>Samoa Eastern</source>
        <translation>东萨摩亚</translation>
    </message>
    <message>
        <source>Samoa Western</source>
        <translation>西萨摩亚</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>圣马力诺</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>圣多美和普林西比</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙特阿拉伯</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>塞内加尔</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>塞舌尔</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>塞拉利昂</translation>
    </message>
    <message>
        <source>Singapore</source>
        <translation>新加坡</translation>
    </message>
    <message>
        <source>Slovakia</source>
        <translation>斯洛伐克</translation>
    </message>
    <message>
        <source>Slovenia</source>
        <translation>斯洛文尼亚</translation>
    </message>
    <message>
        <source>Solomon Is</source>
        <translation>所罗门群岛</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>索马里</translation>
    </message>
    <message>
        <source>South Africa</source>
        <translation>南非</translation>
    </message>
    <message>
        <source>Spain</source>
        <translation>西班牙</translation>
    </message>
    <message>
        <source>SriLanka</source>
        <translation>斯里兰卡</translation>
    </message>
    <message>
        <source>St.Lucia</source>
        <translation>圣卢西亚</translation>
    </message>
    <message>
        <source>St.Vincent</source>
        <translation>圣文森特</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>苏丹</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>苏里南</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>斯威士兰</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>瑞典</translation>
    </message>
    <message>
        <source>Switzerland</source>
        <translation>瑞士</translation>
    </message>
    <message>
        <source>Syria</source>
        <translation>叙利亚</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>中国台湾</translation>
    </message>
    <message>
        <source>Tajikstan</source>
        <translation>塔吉克斯坦</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>坦桑尼亚</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰国</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>多哥</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>汤加</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>特立尼达和多巴哥</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>突尼斯</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>土库曼斯坦</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>乌干达</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>乌克兰</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>阿拉伯联合酋长国</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英国</translation>
    </message>
    <message>
        <source>United States of America</source>
        <translation>美国</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>乌拉圭</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>乌兹别克斯坦</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委内瑞拉</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>也门</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>南斯拉夫</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>扎伊尔</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>赞比亚</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>津巴布韦</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Plyvo Cloud</source>
        <translation>Plyvo 云</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>International</source>
        <translation>国际</translation>
    </message>
    <message>
        <source>Email Login</source>
        <translation>邮箱登录</translation>
    </message>
    <message>
        <source>Mobile Login</source>
        <translation>手机登录</translation>
    </message>
    <message>
        <source>Scan QR Code</source>
        <translation>扫描二维码</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>请输入邮箱地址</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>请输入手机号码</translation>
    </message>
    <message>
        <source>Instant Login</source>
        <translation>快捷登录</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>密码登录</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <source>Get Code</source>
        <translation>获取验证码</translation>
    </message>
    <message>
        <source>Me section in app &gt; Scan icon on top</source>
        <translation>App 中“我的”页面 &gt; 顶部扫码图标</translation>
    </message>
    <message>
        <source>Don't have an account? </source>
        <translation>还没有账号？ </translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Visit website and download APP</source>
        <translation>访问网站并下载 App</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自动登录</translation>
    </message>
</context>
<context>
    <name>ManageMaterialDlg</name>
    <message>
        <source>Manage Materials</source>
        <translation>管理耗材</translation>
    </message>
    <message>
        <source>Material select: </source>
        <translation>耗材选择： </translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>常规参数</translation>
    </message>
    <message>
        <source>Material Type: </source>
        <translation>耗材类型： </translation>
    </message>
    <message>
        <source>Brand: </source>
        <translation>品牌： </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>直径： </translation>
    </message>
    <message>
        <source>Printing Temperature: </source>
        <translation>打印温度： </translation>
    </message>
    <message>
        <source>Filament Cost: </source>
        <translation>耗材成本： </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>灵敏度： </translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>All parameters cannot be empty at the same time!!</source>
        <translation>所有参数不能同时为空！！</translation>
    </message>
</context>
<context>
    <name>ManagerFdmGroupShow</name>
    <message>
        <source>cirle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Distal</source>
        <translation>远程</translation>
    </message>
    <message>
        <source>Proximal</source>
        <translation>近程</translation>
    </message>
    <message>
        <source>Marlin</source>
        <translation>Marlin</translation>
    </message>
    <message>
        <source>Mach3(Plyvo)</source>
        <translation>Mach3(Plyvo)</translation>
    </message>
    <message>
        <source>Basic parameters</source>
        <translation>基本参数</translation>
    </message>
    <message>
        <source>Machine G-Code</source>
        <translation>机器 G 代码</translation>
    </message>
    <message>
        <source>Extrusion 1</source>
        <translation>挤出机 1</translation>
    </message>
    <message>
        <source>Extrusion 2</source>
        <translation>挤出机 2</translation>
    </message>
    <message>
        <source>Build Plate Shape:</source>
        <translation>平台形状：</translation>
    </message>
    <message>
        <source>Machine Height(Max):</source>
        <translation>机器高度(最大)：</translation>
    </message>
    <message>
        <source>Machine Width(Max):</source>
        <translation>机器宽度(最大)：</translation>
    </message>
    <message>
        <source>Number of Extruders:</source>
        <translation>挤出机数量：</translation>
    </message>
    <message>
        <source>please input 1-2</source>
        <translation>请输入 1-2</translation>
    </message>
    <message>
        <source>Nozzle Diameter:</source>
        <translation>喷嘴直径：</translation>
    </message>
    <message>
        <source>Machine Depth:</source>
        <translation>机器深度：</translation>
    </message>
    <message>
        <source>Machine Head &amp; Fan Polygon:</source>
        <translation>打印头和风扇轮廓：</translation>
    </message>
    <message>
        <source>Generate Preview:</source>
        <translation>生成预览：</translation>
    </message>
    <message>
        <source>Screen size:</source>
        <translation>屏幕尺寸：</translation>
    </message>
    <message>
        <source>Preview type:</source>
        <translation>预览类型：</translation>
    </message>
    <message>
        <source>Extruder Type:</source>
        <translation>挤出机类型：</translation>
    </message>
    <message>
        <source>Has Heated Build Plate:</source>
        <translation>有热床：</translation>
    </message>
    <message>
        <source>G-code Flavor:</source>
        <translation>G 代码风格：</translation>
    </message>
    <message>
        <source>MACH3(Plyvo)</source>
        <translation>MACH3(Plyvo)</translation>
    </message>
    <message>
        <source>Is Center Origin:</source>
        <translation>原点居中：</translation>
    </message>
    <message>
        <source>Start Code Describe</source>
        <translation>开始代码说明</translation>
    </message>
    <message>
        <source>End Code Describe</source>
        <translation>结束代码说明</translation>
    </message>
</context>
<context>
    <name>ManagerPrinterDlg</name>
    <message>
        <source>Manage Printer</source>
        <translation>管理打印机</translation>
    </message>
    <message>
        <source>Printer Type:</source>
        <translation>打印机类型：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MessageDiagbasic</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Cancle</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MirrorPanel</name>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>X Mirror</source>
        <translation>X 镜像</translation>
    </message>
    <message>
        <source>Y Mirror</source>
        <translation>Y 镜像</translation>
    </message>
    <message>
        <source>Z Mirror</source>
        <translation>Z 镜像</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ModeListScrollBar</name>
    <message>
        <source>model_%1.stl</source>
        <translation>model_%1.stl</translation>
    </message>
</context>
<context>
    <name>ModeListTreeView</name>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
</context>
<context>
    <name>ModelAlwaysShowItem</name>
    <message>
        <source>More&gt;&gt;</source>
        <translation>更多&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ModelAlwaysShowPopupDlg</name>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
</context>
<context>
    <name>ModelInfoBox</name>
    <message>
        <source>%1 models</source>
        <translation>%1 个模型</translation>
    </message>
</context>
<context>
    <name>ModelLibrary</name>
    <message>
        <source>The cloud did not answer (%1); please try again</source>
        <translation>云端没有响应（%1）；请重试</translation>
    </message>
    <message>
        <source>Your sign-in has expired, please log in again</source>
        <translation>登录已过期，请重新登录</translation>
    </message>
    <message>
        <source>The cloud refused the request; nothing was changed</source>
        <translation>云端拒绝了请求；未做任何更改</translation>
    </message>
    <message>
        <source>The cloud's answer could not be used; please try again later</source>
        <translation>无法使用云端的响应；请稍后重试</translation>
    </message>
    <message>
        <source>The model group is no longer available</source>
        <translation>模型组已不可用</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) of "%1" imported</source>
        <translation>
            <numerusform>已导入“%1”的 %n 个模型</numerusform>
        </translation>
    </message>
    <message>
        <source>The model file is no longer available</source>
        <translation>模型文件已不可用</translation>
    </message>
    <message>
        <source>"%1" imported</source>
        <translation>已导入“%1”</translation>
    </message>
    <message>
        <source>The model is no longer available</source>
        <translation>模型已不可用</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) saved in %1</source>
        <translation>
            <numerusform>已在 %1 中保存 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <source>The upload was interrupted; nothing was published</source>
        <translation>上传已中断；未发布任何内容</translation>
    </message>
    <message>
        <source>"%1" is published</source>
        <translation>“%1”已发布</translation>
    </message>
</context>
<context>
    <name>ModelLibraryBrowseView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>搜索结果</translation>
    </message>
</context>
<context>
    <name>ModelLibraryDetailIem</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>ModelLibraryDetailView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Previous picture</source>
        <translation>上一张图片</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>下一张图片</translation>
    </message>
    <message>
        <source>UnCollect</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Collect</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>导入模型</translation>
    </message>
    <message>
        <source>DownLoad Model</source>
        <translation>下载模型</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>模型列表</translation>
    </message>
    <message>
        <source>Creative Commons License</source>
        <translation>知识共享许可协议</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Please check the copyright information in the description.</source>
        <translation>请查看描述中的版权信息。</translation>
    </message>
</context>
<context>
    <name>ModelLibraryInfoDlg</name>
    <message>
        <source>Model Library</source>
        <translation>模型库</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Uploaded </source>
        <translation>已上传 </translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>链接： </translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>复制链接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ModelLibraryItem</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>ModelList</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>You have not imported the model,please click Import</source>
        <translation>您尚未导入模型，请点击导入</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>导入模型</translation>
    </message>
    <message>
        <source>Auto arrange</source>
        <translation>自动摆放</translation>
    </message>
    <message>
        <source>Upload platform model to PlyvoCloud</source>
        <translation>上传平台模型到 Plyvo 云</translation>
    </message>
    <message>
        <source>Upload local model to PlyvoCloud</source>
        <translation>上传本地模型到 Plyvo 云</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
</context>
<context>
    <name>ModelsTree</name>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>NetworkPrinters</name>
    <message>
        <source>Slice first: there is no G-code to send</source>
        <translation>请先切片：没有可发送的 G-code</translation>
    </message>
    <message>
        <source>Select a printer to send the file to</source>
        <translation>请选择要发送文件的打印机</translation>
    </message>
    <message>
        <source>No printer answers at %1 (%2): nothing was sent</source>
        <translation>%1 处没有打印机响应（%2）：未发送任何内容</translation>
    </message>
    <message>
        <source>%1 received the file damaged (%2 of %3 bytes confirmed, the %4 does not match): send it again</source>
        <translation>%1 收到的文件已损坏（已确认 %2/%3 字节，%4 不匹配）：请重新发送</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>checksum</source>
        <translation>校验和</translation>
    </message>
    <message>
        <source>%1 stopped answering after %2 of %3 bytes (%4 %)</source>
        <translation>%1 在 %2/%3 字节（%4 %）后停止响应</translation>
    </message>
    <message>
        <source>The link to %1 was cut after %2 of %3 bytes (%4 %)</source>
        <translation>与 %1 的连接在 %2/%3 字节（%4 %）后中断</translation>
    </message>
</context>
<context>
    <name>NozzleColorPanel</name>
    <message>
        <source>Nozzle 1</source>
        <translation>喷嘴 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>喷嘴 2</translation>
    </message>
    <message>
        <source>Nozzle 3</source>
        <translation>喷嘴 3</translation>
    </message>
    <message>
        <source>Nozzle 4</source>
        <translation>喷嘴 4</translation>
    </message>
    <message>
        <source>Nozzle 5</source>
        <translation>喷嘴 5</translation>
    </message>
    <message>
        <source>Nozzle 6</source>
        <translation>喷嘴 6</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>喷嘴</translation>
    </message>
</context>
<context>
    <name>PartPanel</name>
    <message>
        <source>Split</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>位置：</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>旋转：</translation>
    </message>
    <message>
        <source>(°)</source>
        <translation>(°)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Start Split</source>
        <translation>开始切割</translation>
    </message>
</context>
<context>
    <name>PlotterImageSettings</name>
    <message>
        <source>Original Image Show</source>
        <translation>原图显示</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
    <message>
        <source>Flip Model</source>
        <translation>翻转模型</translation>
    </message>
    <message>
        <source>No Flip</source>
        <translation>不翻转</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Simultaneously</source>
        <translation>同时</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
</context>
<context>
    <name>PlotterPanel</name>
    <message>
        <source>Object List</source>
        <translation>对象列表</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Generate GCode</source>
        <translation>生成 G 代码</translation>
    </message>
    <message>
        <source>Model out of range, please put 'red' model in the printer!</source>
        <translation>模型超出范围，请将“红色”模型放入打印范围内！</translation>
    </message>
</context>
<context>
    <name>PlotterSliceSettings</name>
    <message>
        <source>Slice Settings</source>
        <translation>切片设置</translation>
    </message>
    <message>
        <source>Run Count</source>
        <translation>运行次数</translation>
    </message>
    <message>
        <source>Power Rate</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Speed Rate</source>
        <translation>速度比例</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空驶速度</translation>
    </message>
    <message>
        <source>Work Speed</source>
        <translation>加工速度</translation>
    </message>
    <message>
        <source>Work Depth</source>
        <translation>加工深度</translation>
    </message>
    <message>
        <source>Travel Height</source>
        <translation>空驶高度</translation>
    </message>
</context>
<context>
    <name>PlotterToolBar</name>
    <message>
        <source>Pickup</source>
        <translation>拾取</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The preferences could not be read; the defaults are used and the file was kept as %1</source>
        <translation>无法读取偏好设置；已使用默认值，原文件保留为 %1</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>USB printing: no printer is connected over USB</source>
        <translation>USB 打印：没有通过 USB 连接的打印机</translation>
    </message>
    <message>
        <source>No G-code to upload: slice the models first</source>
        <translation>没有可上传的 G 代码：请先切片模型</translation>
    </message>
    <message>
        <source>My uploads: %1</source>
        <translation>我的上传：%1</translation>
    </message>
    <message>
        <source>Cloud printing of %1 requested</source>
        <translation>已请求云打印 %1</translation>
    </message>
    <message>
        <source>Benchmark model: %1 layers, %2 moves</source>
        <translation>基准模型：%1 层，%2 次移动</translation>
    </message>
    <message>
        <source>No G-code to export: slice the models first</source>
        <translation>没有可导出的 G-code：请先切片模型</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>G-code exported to %1</source>
        <translation>G-code 已导出到 %1</translation>
    </message>
    <message>
        <source>Unknown preview command: %1</source>
        <translation>未知的预览命令：%1</translation>
    </message>
</context>
<context>
    <name>PreviewNumberBox</name>
    <message>
        <source>First layer</source>
        <translation>第一层</translation>
    </message>
    <message>
        <source>Last layer</source>
        <translation>最后一层</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
</context>
<context>
    <name>PreviewPageStack</name>
    <message>
        <source>Report</source>
        <translation>报告</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>G-Code</source>
        <translation>G 代码</translation>
    </message>
</context>
<context>
    <name>PreviewUploads</name>
    <message>
        <source>The upload failed: the file needs a name</source>
        <translation>上传失败：文件需要名称</translation>
    </message>
    <message>
        <source>%1 files in My Uploads</source>
        <translation>我的上传中有 %1 个文件</translation>
    </message>
    <message>
        <source>The printer control dialog is not available: the file %1 is in Plyvo Cloud</source>
        <translation>打印机控制对话框不可用：文件 %1 位于 Plyvo 云中</translation>
    </message>
    <message>
        <source>the answer of Plyvo Cloud could not be read</source>
        <translation>无法读取 Plyvo 云的回复</translation>
    </message>
    <message>
        <source>The upload failed: %1</source>
        <translation>上传失败：%1</translation>
    </message>
    <message>
        <source>Plyvo Cloud gave no file id</source>
        <translation>Plyvo 云未返回文件 ID</translation>
    </message>
</context>
<context>
    <name>PrintControlInfoDlg</name>
    <message>
        <source>Please select a print file</source>
        <translation>请选择打印文件</translation>
    </message>
    <message>
        <source>Please select a printer</source>
        <translation>请选择打印机</translation>
    </message>
    <message>
        <source>No idle printer</source>
        <translation>无空闲打印机</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印中</translation>
    </message>
    <message>
        <source>Printing pause</source>
        <translation>打印暂停</translation>
    </message>
    <message>
        <source>PlyvoCloud Print</source>
        <translation>Plyvo 云打印</translation>
    </message>
    <message>
        <source>Please make sure that the device type you chose while slicing must match with the printing device, or it may lead you to a printing failure or even cause an irreversible printer damage. Do you want to start printing?</source>
        <translation>请确保切片时选择的设备类型与打印设备一致，否则可能导致打印失败，甚至对打印机造成不可逆的损坏。是否开始打印？</translation>
    </message>
    <message>
        <source>Please make sure to clear the HotBed before printing.( Or it wil causes irritrievable damage to the printer if there still has something on the HotBed)</source>
        <translation>打印前请务必清理热床。（如果热床上仍有物品，可能会对打印机造成不可挽回的损坏）</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>确定要停止打印吗？</translation>
    </message>
    <message>
        <source>The device is offline, please check the device status!!!</source>
        <translation>设备离线，请检查设备状态！！！</translation>
    </message>
</context>
<context>
    <name>PrintControlJogButton</name>
    <message>
        <source>Move X+</source>
        <translation>X+ 移动</translation>
    </message>
    <message>
        <source>Move X-</source>
        <translation>X- 移动</translation>
    </message>
    <message>
        <source>Move Y+</source>
        <translation>Y+ 移动</translation>
    </message>
    <message>
        <source>Move Y-</source>
        <translation>Y- 移动</translation>
    </message>
    <message>
        <source>Move Z+</source>
        <translation>Z+ 移动</translation>
    </message>
    <message>
        <source>Move Z-</source>
        <translation>Z- 移动</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>归零</translation>
    </message>
</context>
<context>
    <name>PrintControlLayout</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>调整</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Related Printer:</source>
        <translation>关联打印机：</translation>
    </message>
    <message>
        <source>No idle printer</source>
        <translation>无空闲打印机</translation>
    </message>
    <message>
        <source>Printing File:</source>
        <translation>打印文件：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>Please select a print file</source>
        <translation>请选择打印文件</translation>
    </message>
    <message>
        <source>Printing Progress:</source>
        <translation>打印进度：</translation>
    </message>
    <message>
        <source>Printing Time:</source>
        <translation>打印时间：</translation>
    </message>
    <message>
        <source>  Start</source>
        <translation>  开始</translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation>  暂停</translation>
    </message>
    <message>
        <source>  Continue</source>
        <translation>  继续</translation>
    </message>
    <message>
        <source>  Stop</source>
        <translation>  停止</translation>
    </message>
</context>
<context>
    <name>PrintControlMotion</name>
    <message>
        <source>Fan:</source>
        <translation>风扇：</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>Home X and Y</source>
        <translation>X 和 Y 归零</translation>
    </message>
    <message>
        <source>Home Z</source>
        <translation>Z 归零</translation>
    </message>
</context>
<context>
    <name>PrintControlSpinBox</name>
    <message>
        <source>Nozzle temperature</source>
        <translation>喷嘴温度</translation>
    </message>
    <message>
        <source>Print speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Bed temperature</source>
        <translation>热床温度</translation>
    </message>
</context>
<context>
    <name>PrintControlTargets</name>
    <message>
        <source>Nozzle Temperature:</source>
        <translation>喷嘴温度：</translation>
    </message>
    <message>
        <source>Hot Bed Temperature:</source>
        <translation>热床温度：</translation>
    </message>
    <message>
        <source>Printing Speed:</source>
        <translation>打印速度：</translation>
    </message>
</context>
<context>
    <name>PrinterCommbox</name>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>管理</translation>
    </message>
</context>
<context>
    <name>PrinterModelListView</name>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低质量</translation>
    </message>
    <message>
        <source>The main parameter configuration of this mode: Layer Height(</source>
        <translation>此模式的主要参数配置：层高(</translation>
    </message>
    <message>
        <source>mm),Line Width(</source>
        <translation>mm)，线宽(</translation>
    </message>
    <message>
        <source>mm),Wall Line Count(</source>
        <translation>mm)，墙线数(</translation>
    </message>
    <message>
        <source>mm),Infill Density(</source>
        <translation>mm)，填充密度(</translation>
    </message>
    <message>
        <source>%),Build Plate Adhesion Type(</source>
        <translation>%)，平台附着类型(</translation>
    </message>
    <message>
        <source>),Printing Temperature(</source>
        <translation>)，打印温度(</translation>
    </message>
    <message>
        <source>℃),Build Plate Temperature(</source>
        <translation>℃)，热床温度(</translation>
    </message>
    <message>
        <source>℃),Print Speed(</source>
        <translation>℃)，打印速度(</translation>
    </message>
    <message>
        <source>mm/s)</source>
        <translation>mm/s)</translation>
    </message>
</context>
<context>
    <name>PrintingControlInfoDlg</name>
    <message>
        <source>Print Control</source>
        <translation>打印控制</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Printing Time</source>
        <translation>打印时间</translation>
    </message>
    <message>
        <source>Printing Progress</source>
        <translation>打印进度</translation>
    </message>
</context>
<context>
    <name>PrintingControlItem</name>
    <message>
        <source>View Print</source>
        <translation>查看打印</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>A project needs a name</source>
        <translation>项目需要一个名称</translation>
    </message>
    <message>
        <source>A project name cannot contain "/", "\" or "..": %1</source>
        <translation>项目名称不能包含“/”、“\”或“..”：%1</translation>
    </message>
    <message>
        <source>A project name cannot contain "%1"</source>
        <translation>项目名称不能包含“%1”</translation>
    </message>
    <message>
        <source>The project "%1" exists already</source>
        <translation>项目“%1”已存在</translation>
    </message>
    <message>
        <source>The projects folder %1 cannot be created</source>
        <translation>无法创建项目文件夹 %1</translation>
    </message>
    <message>
        <source>The project cannot be written to %1: %2</source>
        <translation>无法将项目写入 %1：%2</translation>
    </message>
    <message>
        <source>The project %1 cannot be read</source>
        <translation>无法读取项目 %1</translation>
    </message>
    <message>
        <source>%1 is too large to be a project</source>
        <translation>%1 太大，不可能是项目</translation>
    </message>
    <message>
        <source>%1 is not a project file</source>
        <translation>%1 不是项目文件</translation>
    </message>
    <message>
        <source>%1 holds a damaged model entry</source>
        <translation>%1 含有损坏的模型条目</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pick</source>
        <translation>选取</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>镜像</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
</context>
<context>
    <name>QmlIconLabel</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>仅文字</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
</context>
<context>
    <name>QualityCombox</name>
    <message>
        <source>High quality</source>
        <translation>高质量</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等质量</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低质量</translation>
    </message>
</context>
<context>
    <name>RealValueSpinBox</name>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Clone count</source>
        <translation>克隆数量</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>RecommendedModels</name>
    <message>
        <source>More model groups: the model library opens from Tools &gt; Model Library</source>
        <translation>更多模型组：可从 工具 &gt; 模型库 打开模型库</translation>
    </message>
    <message>
        <source>Model group "%1" by %2: %3 models</source>
        <translation>模型组“%1”（%2）：%3 个模型</translation>
    </message>
</context>
<context>
    <name>ReleaseNote</name>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Detected a new verion of </source>
        <translation>检测到新版本 </translation>
    </message>
    <message>
        <source>, Is it updated immediately?</source>
        <translation>，是否立即更新？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Antomatically check the lastest version at startup</source>
        <translation>启动时自动检查最新版本</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>跳过此版本</translation>
    </message>
</context>
<context>
    <name>RightInfoPanel</name>
    <message>
        <source>Do you Want to Delete SelectModel?</source>
        <translation>是否删除所选模型？</translation>
    </message>
    <message>
        <source>Are you sure to delete this configuration profile?</source>
        <translation>确定要删除此配置文件吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete this printer?</source>
        <translation>确定要删除此打印机吗？</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Start Slice</source>
        <translation>开始切片</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>The profile already exists! please enter again.</source>
        <translation>配置已存在！请重新输入。</translation>
    </message>
    <message>
        <source>Model out of range, please put 'red' model in the printer!</source>
        <translation>模型超出范围，请将“红色”模型放入打印范围内！</translation>
    </message>
</context>
<context>
    <name>RightPanelHost</name>
    <message>
        <source>Printer added: %1</source>
        <translation>已添加打印机：%1</translation>
    </message>
    <message>
        <source>Printer %1 created</source>
        <translation>已创建打印机 %1</translation>
    </message>
    <message>
        <source>The printer "%1" was not created</source>
        <translation>未能创建打印机“%1”</translation>
    </message>
    <message>
        <source>The build plate is empty: add a model to upload</source>
        <translation>平台为空：请添加要上传的模型</translation>
    </message>
    <message>
        <source>Upload Local Model File</source>
        <translation>上传本地模型文件</translation>
    </message>
    <message>
        <source>Model files (*.stl *.obj *.3mf)</source>
        <translation>模型文件 (*.stl *.obj *.3mf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>° </source>
        <translation>° </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>均匀</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>ScenePlan</name>
    <message>
        <source>cut at %1 mm</source>
        <translation>在 %1 mm 处切割</translation>
    </message>
</context>
<context>
    <name>SelectModelDlg</name>
    <message>
        <source>No model is selected</source>
        <translation>未选择模型</translation>
    </message>
</context>
<context>
    <name>SelectPrinter</name>
    <message>
        <source>Add Printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Manage printer</source>
        <translation>管理打印机</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
</context>
<context>
    <name>SelectPrinterModel</name>
    <message>
        <source>Select Profile</source>
        <translation>选择配置</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>新建配置</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>编辑配置</translation>
    </message>
    <message>
        <source>Upload Profile</source>
        <translation>上传配置</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>删除配置</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
</context>
<context>
    <name>SerialSender</name>
    <message>
        <source>Already connected to %1</source>
        <translation>已连接到 %1</translation>
    </message>
    <message>
        <source>No serial port chosen</source>
        <translation>未选择串口</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>已连接到 %1</translation>
    </message>
    <message>
        <source>Print stopped at line %1: disconnected</source>
        <translation>打印在第 %1 行停止：连接已断开</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>已断开与 %1 的连接</translation>
    </message>
    <message>
        <source>Connection to %1 lost (%2) at line %3 of %4; the print stopped</source>
        <translation>在第 %3/%4 行时与 %1 的连接断开（%2）；打印已停止</translation>
    </message>
    <message>
        <source>Connection to %1 lost (%2)</source>
        <translation>与 %1 的连接已断开（%2）</translation>
    </message>
    <message>
        <source>Nozzle target "%1" is not a number</source>
        <translation>喷嘴目标温度“%1”不是数字</translation>
    </message>
    <message>
        <source>Not connected: the nozzle target is not sent</source>
        <translation>未连接：喷嘴目标温度未发送</translation>
    </message>
    <message>
        <source>Bed target "%1" is not a number</source>
        <translation>热床目标温度“%1”不是数字</translation>
    </message>
    <message>
        <source>Not connected: the bed target is not sent</source>
        <translation>未连接：热床目标温度未发送</translation>
    </message>
    <message>
        <source>Not connected: the fan speed is not sent</source>
        <translation>未连接：风扇速度未发送</translation>
    </message>
    <message>
        <source>Only local files can be printed: %1</source>
        <translation>只能打印本地文件：%1</translation>
    </message>
    <message>
        <source>Empty command: nothing sent</source>
        <translation>空命令：未发送任何内容</translation>
    </message>
    <message>
        <source>Only ASCII commands can be sent: %1</source>
        <translation>只能发送 ASCII 命令：%1</translation>
    </message>
    <message>
        <source>Not connected: "%1" is not sent</source>
        <translation>未连接：“%1”未发送</translation>
    </message>
    <message>
        <source>Printing: "%1" is not sent; suspend first</source>
        <translation>正在打印：“%1”未发送；请先暂停</translation>
    </message>
    <message>
        <source>No G-code file chosen</source>
        <translation>未选择 G-code 文件</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is a folder, not a G-code file</source>
        <translation>%1 是文件夹，不是 G-code 文件</translation>
    </message>
    <message>
        <source>%1 is binary G-code (x3g), which cannot be sent line by line</source>
        <translation>%1 是二进制 G-code（x3g），无法逐行发送</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a binary file, not G-code text</source>
        <translation>%1 是二进制文件，不是 G-code 文本</translation>
    </message>
    <message>
        <source>Not connected: connect to a printer first</source>
        <translation>未连接：请先连接打印机</translation>
    </message>
    <message>
        <source>A print is running already</source>
        <translation>已有打印正在进行</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>正在打印 %1</translation>
    </message>
    <message>
        <source>Print finished: %1 lines</source>
        <translation>打印完成：%1 行</translation>
    </message>
    <message>
        <source>Binary data at line %1: the print stopped</source>
        <translation>第 %1 行是二进制数据：打印已停止</translation>
    </message>
    <message>
        <source>the port closed</source>
        <translation>端口已关闭</translation>
    </message>
    <message>
        <source>The printer halted at line %1; the print stopped</source>
        <translation>打印机在第 %1 行停机；打印已停止</translation>
    </message>
    <message>
        <source>No answer to "%1" for %2 s; still waiting</source>
        <translation>“%1”已 %2 秒无响应；仍在等待</translation>
    </message>
</context>
<context>
    <name>ServerSelectDlg</name>
    <message>
        <source>Server Setting</source>
        <translation>服务器设置</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>International</source>
        <translation>国际</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>ShellHost</name>
    <message>
        <source>The project "%1" exists. Overwrite it?</source>
        <translation>项目“%1”已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Project "%1" saved</source>
        <translation>已保存项目“%1”</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>打开项目</translation>
    </message>
    <message>
        <source>Plyvo projects (*.plyvo)</source>
        <translation>Plyvo 项目 (*.plyvo)</translation>
    </message>
    <message>
        <source>Project "%1" opened</source>
        <translation>已打开项目“%1”</translation>
    </message>
    <message>
        <source>USB print is not available</source>
        <translation>USB 打印不可用</translation>
    </message>
</context>
<context>
    <name>SimulationPanel</name>
    <message>
        <source>Simulation Controls</source>
        <translation>模拟控制</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印中</translation>
    </message>
    <message>
        <source>Printing pause</source>
        <translation>打印暂停</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Unplug USB printer</source>
        <translation>拔出 USB 打印机</translation>
    </message>
    <message>
        <source>Plug in USB printer</source>
        <translation>插入 USB 打印机</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>User centre demo account:</source>
        <translation>用户中心演示账户：</translation>
    </message>
    <message>
        <source>Cloud printers of the account</source>
        <translation>账户的云端打印机</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Code 9</source>
        <translation>代码 9</translation>
    </message>
</context>
<context>
    <name>SizeTextField</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>SliceControl</name>
    <message>
        <source>There is no model to upload</source>
        <translation>没有可上传的模型</translation>
    </message>
    <message>
        <source>Your models are shown in the user centre</source>
        <translation>您的模型显示在用户中心</translation>
    </message>
</context>
<context>
    <name>SliceExecute</name>
    <message>
        <source>Start Slice</source>
        <translation>开始切片</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>A caption too long to fit</source>
        <translation>一个长得放不下的标题</translation>
    </message>
</context>
<context>
    <name>SliceJob</name>
    <message>
        <source>Slicing</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>The slicer is not available</source>
        <translation>切片引擎不可用</translation>
    </message>
    <message>
        <source>Slicing gave no result</source>
        <translation>切片没有结果</translation>
    </message>
    <message>
        <source>The slicer is busy</source>
        <translation>切片引擎忙碌</translation>
    </message>
</context>
<context>
    <name>SpeedColorPanel</name>
    <message>
        <source>Speed (mm/s)</source>
        <translation>速度 (mm/s)</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Splash Window</source>
        <translation>启动窗口</translation>
    </message>
    <message>
        <source>Plyvo Technology Co., Ltd.</source>
        <translation>Plyvo 科技有限公司</translation>
    </message>
    <message>
        <source>Plyvo Print</source>
        <translation>Plyvo Print</translation>
    </message>
    <message>
        <source>Plyvo makes desktop 3D printers, laser engravers and the software that drives them, for makers, schools and workshops.</source>
        <translation>Plyvo 为创客、学校和工作室制造桌面 3D 打印机、激光雕刻机及驱动它们的软件。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
</context>
<context>
    <name>StructureColorPanel</name>
    <message>
        <source>Outer Perimeter</source>
        <translation>外壁</translation>
    </message>
    <message>
        <source>Inner Perimeter</source>
        <translation>内壁</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>表层</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>SkirtBrim</source>
        <translation>裙边/边沿</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>SupportInfill</source>
        <translation>支撑填充</translation>
    </message>
    <message>
        <source>SupportInterface</source>
        <translation>支撑接触面</translation>
    </message>
    <message>
        <source>PrimeTower</source>
        <translation>擦料塔</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>空驶</translation>
    </message>
    <message>
        <source>FlowTravel</source>
        <translation>流量空驶</translation>
    </message>
    <message>
        <source>AdvanceTravel</source>
        <translation>高级空驶</translation>
    </message>
    <message>
        <source>Structure Type </source>
        <translation>结构类型 </translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>StyleCheckBox</name>
    <message>
        <source>Unchecked</source>
        <translation>未勾选</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>已勾选</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
</context>
<context>
    <name>StyledLabel</name>
    <message>
        <source>Layer height</source>
        <translation>层高</translation>
    </message>
    <message>
        <source>Framed</source>
        <translation>带边框</translation>
    </message>
    <message>
        <source>A tip</source>
        <translation>一条提示</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>An elided long label</source>
        <translation>一个被省略的长标签</translation>
    </message>
</context>
<context>
    <name>StyledSpinBox</name>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Layer height</source>
        <translation>层高</translation>
    </message>
</context>
<context>
    <name>StyledStatusBar</name>
    <message>
        <source>Processing, please wait...</source>
        <translation>处理中，请稍候...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Finish</source>
        <translation>保存完成</translation>
    </message>
    <message>
        <source>Open fileDir</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>StyledTextInput</name>
    <message>
        <source>Wall line count</source>
        <translation>墙线数</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
</context>
<context>
    <name>StyledToolBar</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>SupportPanel</name>
    <message>
        <source>Support</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Support Grid</source>
        <translation>支撑网格</translation>
    </message>
    <message>
        <source>Maximum Angle</source>
        <translation>最大角度</translation>
    </message>
    <message>
        <source>Only add support to the hot bed</source>
        <translation>仅在热床上添加支撑</translation>
    </message>
    <message>
        <source>Automatic Support</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Custom Support</source>
        <translation>自定义支撑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear All Supports</source>
        <translation>清除所有支撑</translation>
    </message>
</context>
<context>
    <name>SupportPanelButton</name>
    <message>
        <source>Auto support</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Manual support</source>
        <translation>手动支撑</translation>
    </message>
</context>
<context>
    <name>SupportTabPanel</name>
    <message>
        <source>Support Parameter</source>
        <translation>支撑参数</translation>
    </message>
    <message>
        <source>Support Grid</source>
        <translation>支撑网格</translation>
    </message>
    <message>
        <source>Side length</source>
        <translation>边长</translation>
    </message>
    <message>
        <source>Maximum Angle</source>
        <translation>最大角度</translation>
    </message>
    <message>
        <source>Enter Angle</source>
        <translation>输入角度</translation>
    </message>
    <message>
        <source>Only add support to the hot bed</source>
        <translation>仅在热床上添加支撑</translation>
    </message>
    <message>
        <source>Automatic Support</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Custom Support</source>
        <translation>自定义支撑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear All Supports</source>
        <translation>清除所有支撑</translation>
    </message>
    <message>
        <source>Back to Printer config</source>
        <translation>返回打印机配置</translation>
    </message>
    <message>
        <source>Start Slice</source>
        <translation>开始切片</translation>
    </message>
    <message>
        <source>Do you want to clear existing  supports before create new supports?</source>
        <translation>创建新支撑前是否清除现有支撑？</translation>
    </message>
</context>
<context>
    <name>SwitchModel</name>
    <message>
        <source>FDM</source>
        <translation>FDM</translation>
    </message>
    <message>
        <source>Laser</source>
        <translation>激光</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>绘图仪</translation>
    </message>
</context>
<context>
    <name>TitleBarHost</name>
    <message>
        <source>Printer added: %1</source>
        <translation>已添加打印机：%1</translation>
    </message>
    <message>
        <source>The printer manager is not available</source>
        <translation>打印机管理器不可用</translation>
    </message>
    <message>
        <source>The language cannot be changed</source>
        <translation>无法切换语言</translation>
    </message>
    <message>
        <source>Region: China</source>
        <translation>地区：中国</translation>
    </message>
    <message>
        <source>Region: International</source>
        <translation>地区：国际</translation>
    </message>
</context>
<context>
    <name>ToolPanelButton</name>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ToolbarButton</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>克隆</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>切割</translation>
    </message>
</context>
<context>
    <name>UploadGCodeDlg</name>
    <message>
        <source>Upload Gcode</source>
        <translation>上传 G 代码</translation>
    </message>
    <message>
        <source>Plyvo Cloud</source>
        <translation>Plyvo 云</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uploaded Successfully</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>View My Uploads</source>
        <translation>查看我的上传</translation>
    </message>
    <message>
        <source>Cloud Printing</source>
        <translation>云打印</translation>
    </message>
</context>
<context>
    <name>UploadMessageDlg</name>
    <message>
        <source>message contect</source>
        <translation>消息内容</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
</context>
<context>
    <name>UploadModelDlg</name>
    <message>
        <source>Upload Model</source>
        <translation>上传模型</translation>
    </message>
    <message>
        <source>Rendering Blue</source>
        <translation>渲染蓝色</translation>
    </message>
    <message>
        <source>Rendering Light Green</source>
        <translation>渲染浅绿色</translation>
    </message>
    <message>
        <source>Rendering Green</source>
        <translation>渲染绿色</translation>
    </message>
    <message>
        <source>Rendering Yellow</source>
        <translation>渲染黄色</translation>
    </message>
    <message>
        <source>Rendering Pink</source>
        <translation>渲染粉色</translation>
    </message>
    <message>
        <source>Plyvo Cloud</source>
        <translation>Plyvo 云</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>组名称：</translation>
    </message>
    <message>
        <source>Please enter the model group name</source>
        <translation>请输入模型组名称</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Please enter the model group description</source>
        <translation>请输入模型组描述</translation>
    </message>
    <message>
        <source>Group Type:</source>
        <translation>组类型：</translation>
    </message>
    <message>
        <source>Rendering color:</source>
        <translation>渲染颜色：</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Combintion</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>许可类型：</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uploaded Successfully</source>
        <translation>上传成功</translation>
    </message>
    <message>
        <source>View My Model</source>
        <translation>查看我的模型</translation>
    </message>
</context>
<context>
    <name>UseInfoPrinterItem</name>
    <message>
        <source>Device Name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>设备 ID：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>TF Card Status:</source>
        <translation>TF 卡状态：</translation>
    </message>
    <message>
        <source>Printer Status:</source>
        <translation>打印机状态：</translation>
    </message>
</context>
<context>
    <name>UserCentreRelays</name>
    <message>
        <source>Models you upload, collect in the model library or buy show under My Model.</source>
        <translation>您上传、在模型库中收藏或购买的模型显示在“我的模型”中。</translation>
    </message>
    <message>
        <source>Slices you upload from the preview and cloud slicing jobs show under My Slices.</source>
        <translation>您从预览上传的切片和云切片任务显示在“我的切片”中。</translation>
    </message>
</context>
<context>
    <name>UserCentreService</name>
    <message>
        <source>There is no demo account %1</source>
        <translation>没有演示账号 %1</translation>
    </message>
    <message>
        <source>The list could not be loaded: %1</source>
        <translation>无法加载列表：%1</translation>
    </message>
    <message>
        <source>The purchases of another user cannot be shown</source>
        <translation>无法显示其他用户的购买记录</translation>
    </message>
    <message>
        <source>The slice could not be deleted: the cloud does not answer</source>
        <translation>无法删除切片：云端没有响应</translation>
    </message>
    <message>
        <source>The slice is no longer in your cloud space</source>
        <translation>切片已不在您的云空间中</translation>
    </message>
    <message>
        <source>The model is no longer in your cloud space</source>
        <translation>模型已不在您的云空间中</translation>
    </message>
    <message>
        <source>The model could not be deleted: the cloud does not answer</source>
        <translation>无法删除模型：云端没有响应</translation>
    </message>
    <message>
        <source>The model is not among your favourites</source>
        <translation>该模型不在您的收藏中</translation>
    </message>
    <message>
        <source>The favourite could not be removed: the cloud does not answer</source>
        <translation>无法取消收藏：云端没有响应</translation>
    </message>
    <message>
        <source>Sign in to import slices</source>
        <translation>登录后才能导入切片</translation>
    </message>
    <message>
        <source>The slice %1 could not be downloaded</source>
        <translation>无法下载切片 %1</translation>
    </message>
    <message>
        <source>The slice %1 is no longer in your cloud space</source>
        <translation>切片 %1 已不在您的云空间中</translation>
    </message>
    <message>
        <source>Slice %1 imported: the preview shows it</source>
        <translation>切片 %1 已导入：预览中显示</translation>
    </message>
    <message>
        <source>The import stopped: the session ended</source>
        <translation>导入已停止：会话已结束</translation>
    </message>
    <message>
        <source>Sign in to import models</source>
        <translation>登录后才能导入模型</translation>
    </message>
    <message>
        <source>The model group %1 could not be downloaded</source>
        <translation>无法下载模型组 %1</translation>
    </message>
    <message>
        <source>The model group is no longer in your cloud space</source>
        <translation>模型组已不在您的云空间中</translation>
    </message>
    <message>
        <source>%1 imported: %2 models added to the plate</source>
        <translation>已导入 %1：平台上添加了 %2 个模型</translation>
    </message>
    <message>
        <source>The link could not be made: the cloud does not answer</source>
        <translation>无法生成链接：云端没有响应</translation>
    </message>
    <message>
        <source>The device list could not be loaded: %1</source>
        <translation>无法加载设备列表：%1</translation>
    </message>
</context>
<context>
    <name>UserInfoCardPage</name>
    <message>
        <source>How to add my models?</source>
        <translation>如何添加我的模型？</translation>
    </message>
    <message>
        <source>How to add my slices?</source>
        <translation>如何添加我的切片？</translation>
    </message>
</context>
<context>
    <name>UserInfoDeviceList</name>
    <message>
        <source>Online</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Card Inserted</source>
        <translation>已插卡</translation>
    </message>
    <message>
        <source>No Card Inserted</source>
        <translation>未插卡</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印中</translation>
    </message>
    <message>
        <source>Printing pause</source>
        <translation>打印暂停</translation>
    </message>
</context>
<context>
    <name>UserInfoDlg</name>
    <message>
        <source>Personal Center</source>
        <translation>个人中心</translation>
    </message>
    <message>
        <source>Copy link successfully!</source>
        <translation>复制链接成功！</translation>
    </message>
</context>
<context>
    <name>UserInfoHeader</name>
    <message>
        <source>ID: </source>
        <translation>ID： </translation>
    </message>
    <message>
        <source>Remaining Space:</source>
        <translation>剩余空间：</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>UserInfoLeftButton</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>UserInfoNavigation</name>
    <message>
        <source>My Slices</source>
        <translation>我的切片</translation>
    </message>
    <message>
        <source>My Uploads</source>
        <translation>我的上传</translation>
    </message>
    <message>
        <source>Cloud Slicing</source>
        <translation>云切片</translation>
    </message>
    <message>
        <source>My Model</source>
        <translation>我的模型</translation>
    </message>
    <message>
        <source>My Favorited</source>
        <translation>我的收藏</translation>
    </message>
    <message>
        <source>My Purchased</source>
        <translation>我的购买</translation>
    </message>
    <message>
        <source>My Devices</source>
        <translation>我的设备</translation>
    </message>
</context>
<context>
    <name>ViewCorner</name>
    <message>
        <source>Home view</source>
        <translation>主视图</translation>
    </message>
</context>
<context>
    <name>ZSliderRange</name>
    <message>
        <source>Layers</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Lowest layer</source>
        <translation>最低层</translation>
    </message>
    <message>
        <source>Highest layer</source>
        <translation>最高层</translation>
    </message>
    <message>
        <source>Z: </source>
        <translation>Z： </translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Release notes are not available</source>
        <translation>更新说明不可用</translation>
    </message>
    <message>
        <source>No G-code to upload: slice the models first</source>
        <translation>没有可上传的 G 代码：请先切片模型</translation>
    </message>
    <message>
        <source>The dialog "%1" is not available yet</source>
        <translation>对话框“%1”暂不可用</translation>
    </message>
    <message>
        <source>The dialog "%1" cannot be shown: the dialog hub is not available</source>
        <translation>无法显示对话框“%1”：对话框中心不可用</translation>
    </message>
    <message>
        <source>The context menu is not available</source>
        <translation>右键菜单不可用</translation>
    </message>
    <message>
        <source>The context menu cannot be built: %1</source>
        <translation>无法创建右键菜单：%1</translation>
    </message>
    <message>
        <source>%1 is not available yet</source>
        <translation>%1 暂不可用</translation>
    </message>
    <message>
        <source>Build plate is empty: Model &gt; Standard Model adds one</source>
        <translation>平台为空：模型 &gt; 标准模型 可添加一个</translation>
    </message>
    <message>
        <source>%1 models, %2 selected</source>
        <translation>%1 个模型，已选 %2 个</translation>
    </message>
    <message>
        <source>View: %1 (turn %2°, height %3°)</source>
        <translation>视图：%1（旋转 %2°，高度 %3°）</translation>
    </message>
    <message>
        <source>free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>模型列表</translation>
    </message>
    <message>
        <source>Auto arrange: %1 models</source>
        <translation>自动摆放：%1 个模型</translation>
    </message>
    <message>
        <source>Upload to Plyvo Cloud: %1 selected models</source>
        <translation>上传到 Plyvo 云：已选 %1 个模型</translation>
    </message>
    <message>
        <source>Upload a local model file to Plyvo Cloud</source>
        <translation>上传本地模型文件到 Plyvo 云</translation>
    </message>
</context>
</TS>
