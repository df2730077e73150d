<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutUsDlg</name>
    <message>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>Plyvo Print</source>
        <translation>Plyvo Print</translation>
    </message>
    <message>
        <source>Plyvo designs desktop 3D printers, laser engravers and pen plotters, and the slicer that prepares their jobs. Our aim is a workshop where an idea becomes a part within the hour.</source>
        <translation>Plyvo 設計桌上型 3D 印表機、雷射雕刻機和筆繪儀，以及為它們準備工作的切片軟體。我們的目標是讓一個想法在一小時內變成零件。</translation>
    </message>
    <message>
        <source>Copyright © 2026 Plyvo Technology Co., Ltd. All rights reserved.</source>
        <translation>版權所有 © 2026 Plyvo 科技有限公司。保留所有權利。</translation>
    </message>
    <message>
        <source>Website:</source>
        <translation>網址：</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <source>Portions Copyright</source>
        <translation>部分版權</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>AddEditProfile</name>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New profile:</source>
        <translation>新設定檔：</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>印表機：</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>耗材：</translation>
    </message>
    <message>
        <source>Copy profile from:</source>
        <translation>複製設定檔自：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>The input can't be empty!!</source>
        <translation>輸入不能為空！！</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>AddNewProjectDlg</name>
    <message>
        <source>New Project</source>
        <translation>新建專案</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>專案名稱：</translation>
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
        <translation>高品質</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等品質</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低品質</translation>
    </message>
</context>
<context>
    <name>BasicCombobox</name>
    <message>
        <source>High quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等品質</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>Next time it will not pop up, remember that?</source>
        <translation>下次不再彈出，記住嗎？</translation>
    </message>
</context>
<context>
    <name>CloseProFileDlg</name>
    <message>
        <source>Close information</source>
        <translation>關閉資訊</translation>
    </message>
    <message>
        <source>Save Project Before Exiting?</source>
        <translation>離開前儲存專案？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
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
        <translation>部分版權</translation>
    </message>
    <message>
        <source>The license agreement for all of the following programs (libraries) is part of the Application License Agreement:</source>
        <translation>以下所有程式（函式庫）的授權合約均為本應用程式授權合約的一部分：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CusSkinButton</name>
    <message>
        <source>skin</source>
        <translation>外觀</translation>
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
        <translation> 就緒</translation>
    </message>
    <message>
        <source> Finished</source>
        <translation> 已完成</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Ip Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Mac Address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>Task Status</source>
        <translation>工作狀態</translation>
    </message>
</context>
<context>
    <name>CusWizardHome</name>
    <message>
        <source>Menu Bar</source>
        <translation>選單列</translation>
    </message>
    <message>
        <source>1. You can click open file, open project, close, save as, etc. 
2. The toolbar can set language, preferences, etc. 
3. Click 'help' for more information.</source>
        <translation>1. 可以點擊開啟檔案、開啟專案、關閉、另存新檔等。
2. 工具列可以設定語言、偏好設定等。
3. 點擊「說明」取得更多資訊。</translation>
    </message>
    <message>
        <source>Control Buttons</source>
        <translation>控制按鈕</translation>
    </message>
    <message>
        <source>1. Window maximizing.
2. Window minimizing.
3. Close window</source>
        <translation>1. 視窗最大化。
2. 視窗最小化。
3. 關閉視窗</translation>
    </message>
    <message>
        <source>Machine Selection</source>
        <translation>機型選擇</translation>
    </message>
    <message>
        <source>1. Add Printer: select printer type and add.
2. Manage printers: manage the added printers, such as deleting and modifying parameters.</source>
        <translation>1. 新增印表機：選擇印表機類型並新增。
2. 管理印表機：管理已新增的印表機，如刪除和修改參數。</translation>
    </message>
    <message>
        <source>Right Pane</source>
        <translation>右側面板</translation>
    </message>
    <message>
        <source>1. Model List: displays the list of model files.
2. Parameter configuration: set slice related parameters.
3. Start slicing: slicing the model.</source>
        <translation>1. 模型清單：顯示模型檔案清單。
2. 參數設定：設定切片相關參數。
3. 開始切片：對模型進行切片。</translation>
    </message>
    <message>
        <source>Wizard Buttons</source>
        <translation>精靈按鈕</translation>
    </message>
    <message>
        <source>Explain the general function of the software</source>
        <translation>介紹軟體的基本功能</translation>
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
        <translation>核取方塊</translation>
    </message>
</context>
<context>
    <name>CustomRadioButton</name>
    <message>
        <source>RadioButton</source>
        <translation>選項按鈕</translation>
    </message>
</context>
<context>
    <name>EditProfile</name>
    <message>
        <source>new</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等品質</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>耗材：</translation>
    </message>
    <message>
        <source>Adhesion type:</source>
        <translation>附著類型：</translation>
    </message>
    <message>
        <source>Generate Support:</source>
        <translation>產生支撐：</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Advance setting</source>
        <translation>進階設定</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Invalid parameter!!</source>
        <translation>參數無效！！</translation>
    </message>
</context>
<context>
    <name>EditProfileByFilter</name>
    <message>
        <source>new</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>High quality</source>
        <translation>高品質</translation>
    </message>
    <message>
        <source>Middle quality</source>
        <translation>中等品質</translation>
    </message>
    <message>
        <source>Low quality</source>
        <translation>低品質</translation>
    </message>
    <message>
        <source>Best quality</source>
        <translation>最佳品質</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>設定檔：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Invalid parameter!!</source>
        <translation>參數無效！！</translation>
    </message>
</context>
<context>
    <name>FdmPmDlg</name>
    <message>
        <source>USB Print</source>
        <translation>USB 列印</translation>
    </message>
    <message>
        <source>Suspend Successful</source>
        <translation>暫停成功</translation>
    </message>
    <message>
        <source>Suspend failure</source>
        <translation>暫停失敗</translation>
    </message>
    <message>
        <source>Resume Successful</source>
        <translation>繼續成功</translation>
    </message>
    <message>
        <source>Resume failure</source>
        <translation>繼續失敗</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Serial Port Number:</source>
        <translation>序列埠編號：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Nozzle Temperature:</source>
        <translation>噴嘴溫度：</translation>
    </message>
    <message>
        <source>Material Bed Temperature:</source>
        <translation>熱床溫度：</translation>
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
        <translation>風扇速度：</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>putin ASCII</source>
        <translation>輸入 ASCII</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Suspend</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Gcode Files (*.gcode *.gco *.x3g)</source>
        <translation>G 碼檔案 (*.gcode *.gco *.x3g)</translation>
    </message>
</context>
<context>
    <name>HostCommands</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建專案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Recent Projects</source>
        <translation>最近專案</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近檔案</translation>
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
        <translation>清除最近檔案</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>專案另存新檔</translation>
    </message>
    <message>
        <source>Import Image</source>
        <translation>匯入圖片</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export Model as STL</source>
        <translation>匯出模型為 STL</translation>
    </message>
    <message>
        <source>Export G-code</source>
        <translation>匯出 G 碼</translation>
    </message>
    <message>
        <source>Upload G-code to Cloud</source>
        <translation>上傳 G 碼到雲端</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>離開</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Delete Selected Model</source>
        <translation>刪除所選模型</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>全選模型</translation>
    </message>
    <message>
        <source>Clear All Models</source>
        <translation>清除所有模型</translation>
    </message>
    <message>
        <source>Clone Model</source>
        <translation>複製模型</translation>
    </message>
    <message>
        <source>Merge Models</source>
        <translation>合併模型</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>分割模型</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前視圖</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>後視圖</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左視圖</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右視圖</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>頂視圖</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>底視圖</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>投影</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>淺色主題</translation>
    </message>
    <message>
        <source>Show Model List</source>
        <translation>顯示模型清單</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Standard Model</source>
        <translation>標準模型</translation>
    </message>
    <message>
        <source>Cube</source>
        <translation>立方體</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>圓柱</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球體</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>圓錐</translation>
    </message>
    <message>
        <source>Auto Arrange</source>
        <translation>自動擺放</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>放平</translation>
    </message>
    <message>
        <source>Center Model</source>
        <translation>模型置中</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 鏡像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 鏡像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 鏡像</translation>
    </message>
    <message>
        <source>Repair Model</source>
        <translation>修復模型</translation>
    </message>
    <message>
        <source>Fit to Build Volume</source>
        <translation>符合列印尺寸</translation>
    </message>
    <message>
        <source>Work Mode</source>
        <translation>工作模式</translation>
    </message>
    <message>
        <source>FDM Printing</source>
        <translation>FDM 列印</translation>
    </message>
    <message>
        <source>Laser Engraving</source>
        <translation>雷射雕刻</translation>
    </message>
    <message>
        <source>Pen Plotting</source>
        <translation>筆繪</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Start Slice</source>
        <translation>開始切片</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>新增印表機</translation>
    </message>
    <message>
        <source>Printer Manager</source>
        <translation>印表機管理</translation>
    </message>
    <message>
        <source>Material Manager</source>
        <translation>耗材管理</translation>
    </message>
    <message>
        <source>Model Library</source>
        <translation>模型庫</translation>
    </message>
    <message>
        <source>Sign In to Plyvo Cloud</source>
        <translation>登入 Plyvo 雲</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>USB Print</source>
        <translation>USB 列印</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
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
        <translation>說明</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>精靈</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>更新說明</translation>
    </message>
    <message>
        <source>Show Log Folder</source>
        <translation>顯示日誌資料夾</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>傳送意見回饋</translation>
    </message>
    <message>
        <source>About Plyvo Print</source>
        <translation>關於 Plyvo Print</translation>
    </message>
    <message>
        <source>Edit Supports</source>
        <translation>編輯支撐</translation>
    </message>
    <message>
        <source>Reset All Model Positions</source>
        <translation>重設所有模型位置</translation>
    </message>
</context>
<context>
    <name>LanguagePreferDlg</name>
    <message>
        <source>Prefer Set</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Monetary unit: </source>
        <translation>貨幣單位：</translation>
    </message>
    <message>
        <source>Save Project Time Interval: </source>
        <translation>儲存專案時間間隔：</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Save Project Time Interval can not be empty</source>
        <translation>儲存專案時間間隔不能為空</translation>
    </message>
</context>
<context>
    <name>LanguageSelectDlg</name>
    <message>
        <source>请选择语言种类：（Please select the language:）</source>
        <translation>請選擇語言種類：（Please select the language:）</translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>The profile already exists! please enter again.</source>
        <translation>設定檔已存在！請重新輸入。</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Current: %1</source>
        <translation>目前：%1</translation>
    </message>
    <message>
        <source>Edit profile</source>
        <translation>編輯設定檔</translation>
    </message>
    <message>
        <source>New profile</source>
        <translation>新增設定檔</translation>
    </message>
</context>
<context>
    <name>ReleaseNote</name>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Detected a new verion of </source>
        <translation>偵測到新版本 </translation>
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
        <translation>啟動時自動檢查最新版本</translation>
    </message>
    <message>
        <source>Skip this version</source>
        <translation>略過此版本</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>The tour cannot be shown: %1</source>
        <translation>無法顯示精靈：%1</translation>
    </message>
    <message>
        <source>USB Print</source>
        <translation>USB 列印</translation>
    </message>
    <message>
        <source>Unplug printer</source>
        <translation>拔除印表機</translation>
    </message>
    <message>
        <source>Plug in printer</source>
        <translation>插入印表機</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>精靈</translation>
    </message>
    <message>
        <source>The language cannot be changed</source>
        <translation>無法切換語言</translation>
    </message>
    <message>
        <source>The project "%1" exists. Overwrite it?</source>
        <translation>專案「%1」已存在。是否覆寫？</translation>
    </message>
    <message>
        <source>Project "%1" saved</source>
        <translation>已儲存專案「%1」</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>開啟專案</translation>
    </message>
    <message>
        <source>Plyvo projects (*.plyvo)</source>
        <translation>Plyvo 專案 (*.plyvo)</translation>
    </message>
    <message>
        <source>Project "%1" opened</source>
        <translation>已開啟專案「%1」</translation>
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
        <translation>Plyvo 為創客、學校和工作室製造桌上型 3D 印表機、雷射雕刻機及驅動它們的軟體。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
    </message>
</context>
<context>
    <name>StyledStatusBar</name>
    <message>
        <source>Processing, please wait...</source>
        <translation>處理中，請稍候...</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save Finish</source>
        <translation>儲存完成</translation>
    </message>
    <message>
        <source>Open fileDir</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Release notes are not available</source>
        <translation>更新說明不可用</translation>
    </message>
    <message>
        <source>The dialog "%1" cannot be shown: the dialog hub is not available</source>
        <translation>無法顯示對話框「%1」：對話框中心不可用</translation>
    </message>
    <message>
        <source>The context menu is not available</source>
        <translation>右鍵選單不可用</translation>
    </message>
    <message>
        <source>The context menu cannot be built: %1</source>
        <translation>無法建立右鍵選單：%1</translation>
    </message>
    <message>
        <source>%1 is not available yet</source>
        <translation>%1 暫不可用</translation>
    </message>
    <message>
        <source>Printer added: %1</source>
        <translation>已新增印表機：%1</translation>
    </message>
    <message>
        <source>Printer manager requested</source>
        <translation>已請求印表機管理</translation>
    </message>
    <message>
        <source>Build plate is empty: Model &gt; Standard Model adds one</source>
        <translation>平台為空：模型 &gt; 標準模型 可新增一個</translation>
    </message>
    <message>
        <source>%1 models, %2 selected</source>
        <translation>%1 個模型，已選 %2 個</translation>
    </message>
</context>
</TS>
