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
    <name>BasicMessageDialog</name>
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
        <source>Open File</source>
        <translation>打开文件</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benchy.3mf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing_bracket.stl</source>
        <translation type="unfinished"></translation>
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
        <source>Show Model List</source>
        <translation>显示模型列表</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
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
        <source>Language</source>
        <translation>语言</translation>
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
        <source>Edit Supports</source>
        <translation>编辑支撑</translation>
    </message>
    <message>
        <source>Reset All Model Positions</source>
        <translation>重置所有模型位置</translation>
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
    <name>ProfileDock</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>The profile already exists! please enter again.</source>
        <translation>配置已存在！请重新输入。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Current: %1</source>
        <translation>当前：%1</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>编辑配置</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>新建配置</translation>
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
    <name>Shell</name>
    <message>
        <source>The tour cannot be shown: %1</source>
        <translation>无法显示向导：%1</translation>
    </message>
    <message>
        <source>USB Print</source>
        <translation>USB 打印</translation>
    </message>
    <message>
        <source>Unplug printer</source>
        <translation>拔出打印机</translation>
    </message>
    <message>
        <source>Plug in printer</source>
        <translation>插入打印机</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>向导</translation>
    </message>
    <message>
        <source>The language cannot be changed</source>
        <translation>无法切换语言</translation>
    </message>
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
</context>
<context>
    <name>SizeTextField</name>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
</context>
<context>
    <name>Splash</name>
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
    <name>main</name>
    <message>
        <source>Release notes are not available</source>
        <translation>更新说明不可用</translation>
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
        <source>Printer added: %1</source>
        <translation>已添加打印机：%1</translation>
    </message>
    <message>
        <source>Printer manager requested</source>
        <translation>已请求打印机管理</translation>
    </message>
    <message>
        <source>Build plate is empty: Model &gt; Standard Model adds one</source>
        <translation>平台为空：模型 &gt; 标准模型 可添加一个</translation>
    </message>
    <message>
        <source>%1 models, %2 selected</source>
        <translation>%1 个模型，已选 %2 个</translation>
    </message>
</context>
</TS>
