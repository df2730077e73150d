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
    <name>AddEditMaterial</name>
    <message>
        <source>The profile can not empty!!</source>
        <translation>設定檔不能為空！！</translation>
    </message>
    <message>
        <source>The material already exists! Please enter again.</source>
        <translation>耗材已存在！請重新輸入。</translation>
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
        <translation>複製所選切片參數耗材</translation>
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
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>AddEditPrinter</name>
    <message>
        <source>The profile can not empty!!</source>
        <translation>設定檔不能為空！！</translation>
    </message>
    <message>
        <source>The printer already exists! please enter again.</source>
        <translation>印表機已存在！請重新輸入。</translation>
    </message>
    <message>
        <source>New/Copy Printer</source>
        <translation>新建/複製印表機</translation>
    </message>
    <message>
        <source>New printer:</source>
        <translation>新印表機：</translation>
    </message>
    <message>
        <source>Copy the selected slice parameter profile</source>
        <translation>複製所選切片參數設定檔</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>印表機：</translation>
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
    <name>AddMacAndTcpDlg</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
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
        <translation>輸入不能為空</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
    <name>AddPrinterDlg</name>
    <message>
        <source>Add Printer</source>
        <translation>新增印表機</translation>
    </message>
    <message>
        <source>Printer Name:</source>
        <translation>印表機名稱：</translation>
    </message>
    <message>
        <source>Machine Depth:</source>
        <translation>機器深度：</translation>
    </message>
    <message>
        <source>Machine Height:</source>
        <translation>機器高度：</translation>
    </message>
    <message>
        <source>Machine Width:</source>
        <translation>機器寬度：</translation>
    </message>
    <message>
        <source>Nozzle Size:</source>
        <translation>噴嘴尺寸：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
    <message>
        <source>Whether to remove  all supports</source>
        <translation>是否移除所有支撐</translation>
    </message>
    <message>
        <source>There are exceptions or errors in the model. What should be done?</source>
        <translation>模型存在異常或錯誤，應如何處理？</translation>
    </message>
    <message>
        <source>Save Project Before Exiting?</source>
        <translation>離開前儲存專案？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>刪除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修復模型</translation>
    </message>
    <message>
        <source>The software closes abnormally, whether to open the saved temporary file?</source>
        <translation>軟體異常關閉，是否開啟已儲存的臨時檔案？</translation>
    </message>
    <message>
        <source>The file does not exist or the path has changed, the file cannot be accessed!</source>
        <translation>檔案不存在或路徑已更改，無法存取該檔案！</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>No model selected to save</source>
        <translation>沒有選擇要儲存的模型</translation>
    </message>
</context>
<context>
    <name>AutoSaveJob</name>
    <message>
        <source>Auto-save</source>
        <translation>自動儲存</translation>
    </message>
    <message>
        <source>There is no scene to save</source>
        <translation>沒有可儲存的場景</translation>
    </message>
    <message>
        <source>Auto-save folder %1 cannot be created</source>
        <translation>無法建立自動儲存資料夾 %1</translation>
    </message>
    <message>
        <source>Auto-save to %1 failed: %2</source>
        <translation>自動儲存到 %1 失敗：%2</translation>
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
    <name>BasicButton</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>懸停</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選中</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Bold 14</source>
        <translation>粗體 14</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>A caption too long to fit</source>
        <translation>一個長得放不下的標題</translation>
    </message>
</context>
<context>
    <name>BasicComButton</name>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選中</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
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
    <name>BasicDialog</name>
    <message>
        <source>baisc dialog</source>
        <translation>基本對話方塊</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>已選中</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>ComButton</source>
        <translation>組合按鈕</translation>
    </message>
</context>
<context>
    <name>BasicDialogTextArea</name>
    <message>
        <source>Start G-code</source>
        <translation>開始 G 碼</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>結束 G 碼</translation>
    </message>
</context>
<context>
    <name>BasicDialogTextField</name>
    <message>
        <source>Layer height</source>
        <translation>層高</translation>
    </message>
    <message>
        <source>Print speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Z offset</source>
        <translation>Z 偏移</translation>
    </message>
    <message>
        <source>Wall line count</source>
        <translation>牆線數</translation>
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
        <translation>印表機</translation>
    </message>
    <message>
        <source>Nozzle: 0.4 mm</source>
        <translation>噴嘴：0.4 mm</translation>
    </message>
    <message>
        <source>Volume: 220 x 220 x 250 mm</source>
        <translation>成型尺寸：220 x 220 x 250 mm</translation>
    </message>
    <message>
        <source>Extruders: 1</source>
        <translation>擠出機：1</translation>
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
        <translation>電子郵件或手機號碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Search models</source>
        <translation>搜尋模型</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>手機號碼</translation>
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
        <translation>關閉</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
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
        <translation>印表機</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>精靈</translation>
    </message>
    <message>
        <source>Login succeeded. Click to view your personal space.</source>
        <translation>登入成功。點選檢視您的個人空間。</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Print Information</source>
        <translation>列印資訊</translation>
    </message>
</context>
<context>
    <name>BasicMenuBarDialogs</name>
    <message>
        <source>Not logged in to Plyvo Cloud, Unable to current operation, Do you want to log in?</source>
        <translation>未登入 Plyvo 雲，無法執行當前操作，是否登入？</translation>
    </message>
</context>
<context>
    <name>BasicMenuBarStyle</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
</context>
<context>
    <name>BasicMessageDialog</name>
    <message>
        <source>Save and exit ? </source>
        <translation>儲存並退出？ </translation>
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
        <translation>訊息</translation>
    </message>
    <message>
        <source>Next time it will not pop up, remember that?</source>
        <translation>下次不再彈出，記住嗎？</translation>
    </message>
</context>
<context>
    <name>BasicRadioButton</name>
    <message>
        <source>Lines</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Gyroid</source>
        <translation>螺旋二十四面體</translation>
    </message>
</context>
<context>
    <name>BasicScrollView</name>
    <message>
        <source>Layer %1: 0.20 mm, outer wall, infill 15 %, travel</source>
        <translation>第 %1 層：0.20 mm，外壁，填充 15 %，空駛</translation>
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
        <translation>設定</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G 碼</translation>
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
        <translation>進階</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>專家</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>Walls</source>
        <translation>牆</translation>
    </message>
    <message>
        <source>Wall count</source>
        <translation>牆層數</translation>
    </message>
</context>
<context>
    <name>BasicTabButton</name>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>擠出機</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>G-code</source>
        <translation>G 碼</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
</context>
<context>
    <name>BasicTextField</name>
    <message>
        <source>Material name</source>
        <translation>耗材名稱</translation>
    </message>
    <message>
        <source>Filament diameter</source>
        <translation>線材直徑</translation>
    </message>
    <message>
        <source>Material type</source>
        <translation>材料類型</translation>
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
        <translation>對平台上的模型進行切片</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Save the G-code</source>
        <translation>儲存 G 碼</translation>
    </message>
</context>
<context>
    <name>BasicUseInfoItem</name>
    <message>
        <source>Import Gcode</source>
        <translation>匯入 G 碼</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>匯入模型</translation>
    </message>
    <message>
        <source>Share The Model Group(Copy Link)</source>
        <translation>分享模型組（複製連結）</translation>
    </message>
    <message>
        <source>Print Gcode</source>
        <translation>列印 G 碼</translation>
    </message>
    <message>
        <source>UnCollect</source>
        <translation>取消收藏</translation>
    </message>
    <message>
        <source>Delete Gcode</source>
        <translation>刪除 G 碼</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>刪除模型</translation>
    </message>
</context>
<context>
    <name>BasicVideoItem</name>
    <message>
        <source>No camera detected, unable to use this function</source>
        <translation>未檢測到攝影機，無法使用此功能</translation>
    </message>
    <message>
        <source>video loading ...</source>
        <translation>影片載入中...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Add camera</source>
        <translation>新增攝影機</translation>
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
        <translation>主檢視</translation>
    </message>
</context>
<context>
    <name>CanvasController</name>
    <message>
        <source>Pictures cannot be chosen here</source>
        <translation>此處無法選擇圖片</translation>
    </message>
    <message>
        <source>The picture %1 cannot be found</source>
        <translation>找不到圖片 %1</translation>
    </message>
    <message>
        <source>The picture %1 is empty</source>
        <translation>圖片 %1 是空的</translation>
    </message>
    <message>
        <source>%1 is not a picture</source>
        <translation>%1 不是圖片</translation>
    </message>
    <message>
        <source>The picture %1 is too large: %2 x %3 pixels (at most 100 megapixels)</source>
        <translation>圖片 %1 太大：%2 x %3 畫素（最多 1 億畫素）</translation>
    </message>
    <message>
        <source>%1 is not a picture: %2</source>
        <translation>%1 不是圖片：%2</translation>
    </message>
    <message>
        <source>There is no canvas for the picture %1</source>
        <translation>沒有可放置圖片 %1 的畫布</translation>
    </message>
    <message>
        <source>The picture %1 cannot be prepared for the canvas</source>
        <translation>無法為畫布準備圖片 %1</translation>
    </message>
    <message>
        <source>The canvas cannot show the picture %1</source>
        <translation>畫布無法顯示圖片 %1</translation>
    </message>
</context>
<context>
    <name>CanvasHost</name>
    <message>
        <source>Choose a picture</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Other picture...</source>
        <translation>其他圖片...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>CanvasPanelHost</name>
    <message>
        <source>The picture could not be processed: %1</source>
        <translation>無法處理圖片：%1</translation>
    </message>
    <message>
        <source>A picture is still being processed: generate again when it is done</source>
        <translation>仍有圖片正在處理：處理完成後請重新產生</translation>
    </message>
    <message>
        <source>The work speed is 0: set a work speed first</source>
        <translation>工作速度為 0：請先設定工作速度</translation>
    </message>
    <message>
        <source>There is nothing to engrave: add a shape, a text or a picture</source>
        <translation>沒有可雕刻的內容：請新增形狀、文字或圖片</translation>
    </message>
    <message>
        <source>No G-code written: %1</source>
        <translation>未寫入 G-code：%1</translation>
    </message>
    <message>
        <source>G-code written to %1: %2 lines, %3 x %4 mm</source>
        <translation>G-code 已寫入 %1：%2 行，%3 x %4 公釐</translation>
    </message>
</context>
<context>
    <name>CanvasPanels</name>
    <message>
        <source>%1: %2 x %3 px</source>
        <translation>%1：%2 x %3 畫素</translation>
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
        <translation>雷射功率</translation>
    </message>
</context>
<context>
    <name>CloneNumDlg</name>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Clone Number:</source>
        <translation>克隆數量：</translation>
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
        <translation>克隆數量：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
    <name>CloudAccount</name>
    <message>
        <source>The account or the password is wrong</source>
        <translation>帳號或密碼錯誤</translation>
    </message>
    <message>
        <source>This phone number is not registered</source>
        <translation>此手機號碼未註冊</translation>
    </message>
    <message>
        <source>Please wait %1 s before asking for another code</source>
        <translation>請等待 %1 秒後再取得驗證碼</translation>
    </message>
    <message>
        <source>Plyvo Cloud: your verification code is %1. It is valid for %2 minutes.</source>
        <translation>Plyvo 雲端：您的驗證碼是 %1，%2 分鐘內有效。</translation>
    </message>
    <message>
        <source>Please ask for a verification code first</source>
        <translation>請先取得驗證碼</translation>
    </message>
    <message>
        <source>The verification code has expired, please ask for a new one</source>
        <translation>驗證碼已過期，請重新取得</translation>
    </message>
    <message>
        <source>Too many wrong codes, please ask for a new one</source>
        <translation>錯誤次數過多，請重新取得驗證碼</translation>
    </message>
    <message>
        <source>The verification code is wrong (%1 tries left)</source>
        <translation>驗證碼錯誤（還剩 %1 次）</translation>
    </message>
    <message>
        <source>No sign-in QR code to scan</source>
        <translation>沒有可掃描的登入 QR 碼</translation>
    </message>
    <message>
        <source>This QR code has expired</source>
        <translation>此 QR 碼已過期</translation>
    </message>
    <message>
        <source>QR code scanned: signing in on the computer</source>
        <translation>QR 碼已掃描：正在電腦上登入</translation>
    </message>
    <message>
        <source>Your sign-in has expired, please log in again</source>
        <translation>登入已過期，請重新登入</translation>
    </message>
</context>
<context>
    <name>CloudPhone</name>
    <message>
        <source>Simulated phone</source>
        <translation>模擬手機</translation>
    </message>
    <message>
        <source>Scan the QR code on the screen</source>
        <translation>掃描螢幕上的QR 碼</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>CloudRelays</name>
    <message>
        <source>Sign in to Plyvo Cloud first</source>
        <translation>請先登入 Plyvo 雲</translation>
    </message>
    <message>
        <source>The sign-in dialog is not available</source>
        <translation>登入對話框無法使用</translation>
    </message>
    <message>
        <source>Signed in to Plyvo Cloud as %1</source>
        <translation>已以 %1 身份登入 Plyvo 雲</translation>
    </message>
    <message>
        <source>Link copied to the clipboard</source>
        <translation>連結已複製到剪貼簿</translation>
    </message>
</context>
<context>
    <name>CloudUploads</name>
    <message>
        <source>The connection to Plyvo Cloud was cut at 60 %</source>
        <translation>與 Plyvo 雲端的連線在 60 % 時中斷</translation>
    </message>
</context>
<context>
    <name>CloudWebPage</name>
    <message>
        <source>Web page</source>
        <translation>網頁</translation>
    </message>
    <message>
        <source>The simulated host opens no browser. The page asked for:</source>
        <translation>模擬主機不會開啟瀏覽器。請求的頁面：</translation>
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
        <translation>內壁</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撐</translation>
    </message>
</context>
<context>
    <name>ComLaserPrinterSelectDlg</name>
    <message>
        <source>Print Select</source>
        <translation>列印所選</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>匯出到</translation>
    </message>
</context>
<context>
    <name>ComOnLineWifiDlg</name>
    <message>
        <source>The printer was not added: the %1 is not valid.</source>
        <translation>未新增印表機：%1 無效。</translation>
    </message>
    <message>
        <source>The printer was not added: check its name, Ip Address and Mac Address.</source>
        <translation>未新增印表機：請檢查其名稱、IP 地址和 MAC 地址。</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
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
        <translation>Plyvo 雲</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>上傳到</translation>
    </message>
    <message>
        <source>Upload Select</source>
        <translation>上傳所選</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
    <message>
        <source>Dark Theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>淺色主題</translation>
    </message>
</context>
<context>
    <name>CusSkinButton_Image</name>
    <message>
        <source>Move X+</source>
        <translation>X+ 移動</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>CusSkinPopup</name>
    <message>
        <source>Dark Theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>淺色主題</translation>
    </message>
    <message>
        <source>Follow the system</source>
        <translation>跟隨系統</translation>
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
        <source>Printers</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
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
    <name>DeviceService</name>
    <message>
        <source>The printer is not in this account</source>
        <translation>該印表機不在此帳號中</translation>
    </message>
    <message>
        <source>The printer is offline</source>
        <translation>印表機離線</translation>
    </message>
    <message>
        <source>No file was chosen</source>
        <translation>未選擇檔案</translation>
    </message>
    <message>
        <source>The printer is busy</source>
        <translation>印表機忙碌中</translation>
    </message>
    <message>
        <source>The printer did not start</source>
        <translation>印表機未啟動</translation>
    </message>
    <message>
        <source>Unknown command</source>
        <translation>未知指令</translation>
    </message>
    <message>
        <source>The printer cannot %1 now</source>
        <translation>印表機現在無法%1</translation>
    </message>
    <message>
        <source>%1 %2 is outside %3 to %4</source>
        <translation>%1 %2 超出 %3 到 %4 的範圍</translation>
    </message>
    <message>
        <source>Nozzle temperature</source>
        <translation>噴嘴溫度</translation>
    </message>
    <message>
        <source>Bed temperature</source>
        <translation>熱床溫度</translation>
    </message>
    <message>
        <source>Print speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Fan switch</source>
        <translation>風扇開關</translation>
    </message>
    <message>
        <source>The printer is printing</source>
        <translation>印表機正在列印</translation>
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
        <translation>未知指令 %1</translation>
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
    <message>
        <source>Layer Height:</source>
        <translation>層高：</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>線寬：</translation>
    </message>
    <message>
        <source>Wall line count:</source>
        <translation>牆線數：</translation>
    </message>
    <message>
        <source>Infill sparse density:</source>
        <translation>填充密度：</translation>
    </message>
    <message>
        <source>Support Overhang Angle:</source>
        <translation>支撐懸垂角度：</translation>
    </message>
    <message>
        <source>Support Density:</source>
        <translation>支撐密度：</translation>
    </message>
    <message>
        <source>Small Feature Max Length:</source>
        <translation>小特徵最大長度：</translation>
    </message>
    <message>
        <source>Printing Temperature:</source>
        <translation>列印溫度：</translation>
    </message>
    <message>
        <source>Build Plate Temperature:</source>
        <translation>熱床溫度：</translation>
    </message>
    <message>
        <source>Print Speed:</source>
        <translation>列印速度：</translation>
    </message>
    <message>
        <source>Infill Speed:</source>
        <translation>填充速度：</translation>
    </message>
    <message>
        <source>Wall Speed:</source>
        <translation>牆體速度：</translation>
    </message>
    <message>
        <source>Support Flow:</source>
        <translation>支撐流量：</translation>
    </message>
    <message>
        <source>Infill Flow:</source>
        <translation>填充流量：</translation>
    </message>
    <message>
        <source>Wall Flow:</source>
        <translation>牆體流量：</translation>
    </message>
    <message>
        <source>Small Feature Speed:</source>
        <translation>小特徵速度：</translation>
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
    <name>EnableButton</name>
    <message>
        <source>Pick</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
</context>
<context>
    <name>EngraveJob</name>
    <message>
        <source>Plotter G-code</source>
        <translation>繪圖機 G-code</translation>
    </message>
    <message>
        <source>Laser G-code</source>
        <translation>雷射 G-code</translation>
    </message>
</context>
<context>
    <name>FDMFooterPanel</name>
    <message>
        <source>Suspend</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Printing Speed:</source>
        <translation>列印速度：</translation>
    </message>
    <message>
        <source>Preview way</source>
        <translation>預覽方式</translation>
    </message>
    <message>
        <source>Each step</source>
        <translation>逐步</translation>
    </message>
    <message>
        <source>Each floor</source>
        <translation>逐層</translation>
    </message>
    <message>
        <source>Only Show</source>
        <translation>僅顯示</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Steps Number:</source>
        <translation>步數：</translation>
    </message>
    <message>
        <source>Layers Number:</source>
        <translation>層數：</translation>
    </message>
</context>
<context>
    <name>FDMPreviewPanel</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Upload Gcode</source>
        <translation>上傳 G 碼</translation>
    </message>
    <message>
        <source>Cancel Preview</source>
        <translation>取消預覽</translation>
    </message>
    <message>
        <source>USB online printing</source>
        <translation>USB 連線列印</translation>
    </message>
</context>
<context>
    <name>FDMRightPanel</name>
    <message>
        <source>Print report</source>
        <translation>列印報告</translation>
    </message>
    <message>
        <source>Printing time: </source>
        <translation>列印時間： </translation>
    </message>
    <message>
        <source>Material length: </source>
        <translation>耗材長度： </translation>
    </message>
    <message>
        <source>Material weight: </source>
        <translation>耗材重量： </translation>
    </message>
    <message>
        <source>Material money: </source>
        <translation>耗材費用： </translation>
    </message>
    <message>
        <source>Show in Preview</source>
        <translation>在預覽中顯示</translation>
    </message>
    <message>
        <source>Printing platform</source>
        <translation>列印平台</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>噴嘴</translation>
    </message>
    <message>
        <source>Color Show</source>
        <translation>顏色顯示</translation>
    </message>
    <message>
        <source>G-Code</source>
        <translation>G 碼</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>結構</translation>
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
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Printer console</source>
        <translation>印表機控制台</translation>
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
    <name>HostApp</name>
    <message>
        <source>Slice first: there is no G-code to print over USB</source>
        <translation>請先切片：沒有可透過 USB 列印的 G-code</translation>
    </message>
    <message>
        <source>The G-code of the last slice could not be written</source>
        <translation>無法寫入上次切片的 G-code</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1</source>
        <translation>無法將偏好設定儲存到 %1</translation>
    </message>
    <message>
        <source>Version %1 is skipped</source>
        <translation>已略過版本 %1</translation>
    </message>
    <message>
        <source>Project "%1" saved</source>
        <translation>已儲存專案「%1」</translation>
    </message>
    <message>
        <source>No project has been saved or opened yet</source>
        <translation>尚未儲存或開啟任何專案</translation>
    </message>
    <message>
        <source>Unknown command action "shell:%1"</source>
        <translation>未知的指令操作「shell:%1」</translation>
    </message>
</context>
<context>
    <name>HostClone</name>
    <message>
        <source>Clone count "%1" is not 1 to 9: nothing cloned</source>
        <translation>複製數量「%1」不在 1 到 9 之間：未複製</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>未選擇模型</translation>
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
        <source>Language</source>
        <translation>語言</translation>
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
        <translation>顯示模型清單</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Preview Legend</source>
        <translation>預覽圖例</translation>
    </message>
    <message>
        <source>Wide Tool Bar</source>
        <translation>寬工具列</translation>
    </message>
    <message>
        <source>Command Tool Bar</source>
        <translation>命令工具列</translation>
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
        <source>Damaged Part</source>
        <translation>損壞的零件</translation>
    </message>
    <message>
        <source>Oversized Model</source>
        <translation>超大模型</translation>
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
        <source>Edit Supports</source>
        <translation>編輯支撐</translation>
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
        <source>Benchmark Model</source>
        <translation>基準模型</translation>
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
        <source>Currency</source>
        <translation>貨幣</translation>
    </message>
    <message>
        <source>Preview Printer</source>
        <translation>預覽印表機</translation>
    </message>
    <message>
        <source>Single Nozzle</source>
        <translation>單噴嘴</translation>
    </message>
    <message>
        <source>Two Nozzles</source>
        <translation>雙噴嘴</translation>
    </message>
    <message>
        <source>Resin</source>
        <translation>光固化</translation>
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
        <source>简体中文</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>繁體中文</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Simulation Controls</source>
        <translation>模擬控制</translation>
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
        <source>Reset All Model Positions</source>
        <translation>重設所有模型位置</translation>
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
        <translation>已確認</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Projects cannot be saved here</source>
        <translation>此處無法儲存專案</translation>
    </message>
    <message>
        <source>Project "%1" saved</source>
        <translation>已儲存專案「%1」</translation>
    </message>
    <message>
        <source>Clone count "%1" is not 1 to 9: nothing cloned</source>
        <translation>複製數量「%1」不在 1 到 9 之間：未複製</translation>
    </message>
    <message>
        <source>No model is selected: nothing cloned</source>
        <translation>未選擇模型：未複製</translation>
    </message>
    <message>
        <source>The saving interval "%1" is not a number of minutes; it stays %2</source>
        <translation>儲存間隔「%1」不是分鐘數；維持為 %2</translation>
    </message>
    <message>
        <source>The saving interval is at least one minute; it is set to 1</source>
        <translation>儲存間隔至少為一分鐘；已設為 1</translation>
    </message>
    <message>
        <source>Automatic saving is off</source>
        <translation>自動儲存已關閉</translation>
    </message>
    <message>
        <source>Preferences saved</source>
        <translation>偏好設定已儲存</translation>
    </message>
    <message>
        <source>The project was not saved, so the application stays open: %1</source>
        <translation>專案未儲存，因此應用程式保持開啟：%1</translation>
    </message>
    <message>
        <source>no project folder</source>
        <translation>沒有專案資料夾</translation>
    </message>
    <message>
        <source>Model scaled to the build volume</source>
        <translation>模型已縮放到成型空間大小</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) repaired</source>
        <translation>
            <numerusform>已修復 %n 個模型</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to repair</source>
        <translation>沒有需要修復的內容</translation>
    </message>
    <message>
        <source>Searching for printers on the network ...</source>
        <translation>正在網路上搜尋印表機……</translation>
    </message>
    <message>
        <source>Sending the slice to the printer ...</source>
        <translation>正在將切片傳送到印表機……</translation>
    </message>
    <message>
        <source>No profile to edit</source>
        <translation>沒有可編輯的設定檔</translation>
    </message>
    <message>
        <source>Profile edit of an unknown setting ignored: %1</source>
        <translation>已忽略對未知設定的設定檔編輯：%1</translation>
    </message>
    <message>
        <source>Profile edited: %1 = %2</source>
        <translation>設定檔已編輯：%1 = %2</translation>
    </message>
    <message>
        <source>No profile to reset</source>
        <translation>沒有可重設的設定檔</translation>
    </message>
    <message>
        <source>Profile %1 reset to its saved values</source>
        <translation>設定檔 %1 已重設為儲存的值</translation>
    </message>
    <message>
        <source>The profile could not be saved</source>
        <translation>無法儲存設定檔</translation>
    </message>
    <message>
        <source>Profile %1 saved (%2 own values)</source>
        <translation>設定檔 %1 已儲存（%2 個自有值）</translation>
    </message>
    <message>
        <source>The profile "%1" was not created: the name is empty or taken</source>
        <translation>未建立設定檔「%1」：名稱為空或已被使用</translation>
    </message>
    <message>
        <source>The profile %1 to copy from does not exist: the new profile starts from the defaults</source>
        <translation>要複製的設定檔 %1 不存在：新設定檔從預設值開始</translation>
    </message>
    <message>
        <source>The profile "%1" was not created</source>
        <translation>未建立設定檔「%1」</translation>
    </message>
    <message>
        <source>Profile %1 created for %2 with %3, copied from %4</source>
        <translation>已為 %2 和 %3 建立設定檔 %1，複製自 %4</translation>
    </message>
    <message>
        <source>the defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Profile %1 deleted</source>
        <translation>設定檔 %1 已刪除</translation>
    </message>
</context>
<context>
    <name>HostSettings</name>
    <message>
        <source>Machine</source>
        <translation>機器</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>外殼</translation>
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
        <translation>空駛</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷卻</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Adhesion</source>
        <translation>附著</translation>
    </message>
    <message>
        <source>Dual Extrusion</source>
        <translation>雙擠出</translation>
    </message>
    <message>
        <source>Mesh Fixes</source>
        <translation>網格修復</translation>
    </message>
    <message>
        <source>Special Modes</source>
        <translation>特殊模式</translation>
    </message>
    <message>
        <source>Experimental</source>
        <translation>實驗性</translation>
    </message>
    <message>
        <source>Machine Width</source>
        <translation>機器寬度</translation>
    </message>
    <message>
        <source>Machine Depth</source>
        <translation>機器深度</translation>
    </message>
    <message>
        <source>Machine Height</source>
        <translation>機器高度</translation>
    </message>
    <message>
        <source>Build Plate Shape</source>
        <translation>平台形狀</translation>
    </message>
    <message>
        <source>Has Heated Build Plate</source>
        <translation>有熱床</translation>
    </message>
    <message>
        <source>Is Center Origin</source>
        <translation>原點居中</translation>
    </message>
    <message>
        <source>Number of Extruders</source>
        <translation>擠出機數量</translation>
    </message>
    <message>
        <source>Nozzle Diameter</source>
        <translation>噴嘴直徑</translation>
    </message>
    <message>
        <source>G-code Flavor</source>
        <translation>G 碼風格</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>開始 G 碼</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>結束 G 碼</translation>
    </message>
    <message>
        <source>Disallowed Areas</source>
        <translation>禁止區域</translation>
    </message>
    <message>
        <source>Machine Head &amp; Fan Polygon</source>
        <translation>列印頭和風扇輪廓</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>龍門高度</translation>
    </message>
    <message>
        <source>Maximum Speed X</source>
        <translation>X 軸最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed Y</source>
        <translation>Y 軸最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed Z</source>
        <translation>Z 軸最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed E</source>
        <translation>E 軸最大速度</translation>
    </message>
    <message>
        <source>Maximum Acceleration X</source>
        <translation>X 軸最大加速度</translation>
    </message>
    <message>
        <source>Maximum Acceleration Y</source>
        <translation>Y 軸最大加速度</translation>
    </message>
    <message>
        <source>Maximum Acceleration Z</source>
        <translation>Z 軸最大加速度</translation>
    </message>
    <message>
        <source>Maximum Filament Acceleration</source>
        <translation>耗材最大加速度</translation>
    </message>
    <message>
        <source>Default X-Y Jerk</source>
        <translation>預設 X-Y 抖動速度</translation>
    </message>
    <message>
        <source>Default Z Jerk</source>
        <translation>預設 Z 抖動速度</translation>
    </message>
    <message>
        <source>Minimal Time Standby Temperature</source>
        <translation>待機溫度最短時間</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>層高</translation>
    </message>
    <message>
        <source>Initial Layer Height</source>
        <translation>首層高度</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>線寬</translation>
    </message>
    <message>
        <source>Wall Line Width</source>
        <translation>牆線寬</translation>
    </message>
    <message>
        <source>Outer Wall Line Width</source>
        <translation>外牆線寬</translation>
    </message>
    <message>
        <source>Inner Wall(s) Line Width</source>
        <translation>內牆線寬</translation>
    </message>
    <message>
        <source>Top/Bottom Line Width</source>
        <translation>頂部/底部線寬</translation>
    </message>
    <message>
        <source>Infill Line Width</source>
        <translation>填充線寬</translation>
    </message>
    <message>
        <source>Skirt/Brim Line Width</source>
        <translation>裙邊/邊沿線寬</translation>
    </message>
    <message>
        <source>Support Line Width</source>
        <translation>支撐線寬</translation>
    </message>
    <message>
        <source>Support Interface Line Width</source>
        <translation>支撐接觸面線寬</translation>
    </message>
    <message>
        <source>Prime Tower Line Width</source>
        <translation>擦料塔線寬</translation>
    </message>
    <message>
        <source>Initial Layer Line Width</source>
        <translation>首層線寬</translation>
    </message>
    <message>
        <source>Use Adaptive Layers</source>
        <translation>使用自適應層高</translation>
    </message>
    <message>
        <source>Adaptive Layers Maximum Variation</source>
        <translation>自適應層高最大變化</translation>
    </message>
    <message>
        <source>Adaptive Layers Variation Step Size</source>
        <translation>自適應層高變化步長</translation>
    </message>
    <message>
        <source>Adaptive Layers Topography Size</source>
        <translation>自適應層高地形尺寸</translation>
    </message>
    <message>
        <source>Wall Thickness</source>
        <translation>牆厚</translation>
    </message>
    <message>
        <source>Wall Line Count</source>
        <translation>牆線數</translation>
    </message>
    <message>
        <source>Outer Wall Wipe Distance</source>
        <translation>外牆擦拭距離</translation>
    </message>
    <message>
        <source>Outer Wall Extruder</source>
        <translation>外牆擠出機</translation>
    </message>
    <message>
        <source>Inner Wall Extruder</source>
        <translation>內牆擠出機</translation>
    </message>
    <message>
        <source>Outer Wall Inset</source>
        <translation>外牆內縮</translation>
    </message>
    <message>
        <source>Optimize Wall Printing Order</source>
        <translation>最佳化牆列印順序</translation>
    </message>
    <message>
        <source>Wall Ordering</source>
        <translation>牆順序</translation>
    </message>
    <message>
        <source>Alternate Extra Wall</source>
        <translation>交替額外牆</translation>
    </message>
    <message>
        <source>Print Thin Walls</source>
        <translation>列印薄壁</translation>
    </message>
    <message>
        <source>Minimum Wall Line Width</source>
        <translation>最小牆線寬</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>水平擴展</translation>
    </message>
    <message>
        <source>Initial Layer Horizontal Expansion</source>
        <translation>首層水平擴展</translation>
    </message>
    <message>
        <source>Hole Horizontal Expansion</source>
        <translation>孔洞水平擴展</translation>
    </message>
    <message>
        <source>Z Seam Alignment</source>
        <translation>Z 縫對齊</translation>
    </message>
    <message>
        <source>Z Seam Position</source>
        <translation>Z 縫位置</translation>
    </message>
    <message>
        <source>Z Seam X</source>
        <translation>Z 縫 X</translation>
    </message>
    <message>
        <source>Z Seam Y</source>
        <translation>Z 縫 Y</translation>
    </message>
    <message>
        <source>Seam Corner Preference</source>
        <translation>縫角偏好</translation>
    </message>
    <message>
        <source>Z Seam Relative</source>
        <translation>Z 縫相對</translation>
    </message>
    <message>
        <source>Top/Bottom Thickness</source>
        <translation>頂部/底部厚度</translation>
    </message>
    <message>
        <source>Top Thickness</source>
        <translation>頂部厚度</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>頂部層數</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>底部厚度</translation>
    </message>
    <message>
        <source>Bottom Layers</source>
        <translation>底部層數</translation>
    </message>
    <message>
        <source>Initial Bottom Layers</source>
        <translation>初始底部層數</translation>
    </message>
    <message>
        <source>Top/Bottom Pattern</source>
        <translation>頂部/底部圖案</translation>
    </message>
    <message>
        <source>Bottom Pattern Initial Layer</source>
        <translation>首層底部圖案</translation>
    </message>
    <message>
        <source>Top/Bottom Line Directions</source>
        <translation>頂部/底部走線方向</translation>
    </message>
    <message>
        <source>No Skin in Z Gaps</source>
        <translation>Z 間隙中無表層</translation>
    </message>
    <message>
        <source>Skin Overlap Percentage</source>
        <translation>表層重疊百分比</translation>
    </message>
    <message>
        <source>Skin Removal Width</source>
        <translation>表層移除寬度</translation>
    </message>
    <message>
        <source>Skin Expand Distance</source>
        <translation>表層擴展距離</translation>
    </message>
    <message>
        <source>Minimum Skin Width for Expansion</source>
        <translation>擴展最小表層寬度</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>啟用熨平</translation>
    </message>
    <message>
        <source>Iron Only Highest Layer</source>
        <translation>僅熨平最高層</translation>
    </message>
    <message>
        <source>Ironing Pattern</source>
        <translation>熨平圖案</translation>
    </message>
    <message>
        <source>Ironing Line Spacing</source>
        <translation>熨平線間距</translation>
    </message>
    <message>
        <source>Ironing Flow</source>
        <translation>熨平流量</translation>
    </message>
    <message>
        <source>Ironing Inset</source>
        <translation>熨平內縮</translation>
    </message>
    <message>
        <source>Ironing Speed</source>
        <translation>熨平速度</translation>
    </message>
    <message>
        <source>Infill Extruder</source>
        <translation>填充擠出機</translation>
    </message>
    <message>
        <source>Infill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Infill Line Distance</source>
        <translation>填充線間距</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>填充圖案</translation>
    </message>
    <message>
        <source>Connect Infill Lines</source>
        <translation>連接填充線</translation>
    </message>
    <message>
        <source>Connect Infill Polygons</source>
        <translation>連接填充多邊形</translation>
    </message>
    <message>
        <source>Infill Line Directions</source>
        <translation>填充走線方向</translation>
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
        <translation>隨機填充起點</translation>
    </message>
    <message>
        <source>Infill Line Multiplier</source>
        <translation>填充線倍增</translation>
    </message>
    <message>
        <source>Extra Infill Wall Count</source>
        <translation>額外填充牆數</translation>
    </message>
    <message>
        <source>Cubic Subdivision Shell</source>
        <translation>立方體細分外殼</translation>
    </message>
    <message>
        <source>Infill Overlap Percentage</source>
        <translation>填充重疊百分比</translation>
    </message>
    <message>
        <source>Infill Wipe Distance</source>
        <translation>填充擦拭距離</translation>
    </message>
    <message>
        <source>Infill Layer Thickness</source>
        <translation>填充層厚</translation>
    </message>
    <message>
        <source>Gradual Infill Steps</source>
        <translation>漸進填充步數</translation>
    </message>
    <message>
        <source>Gradual Infill Step Height</source>
        <translation>漸進填充步高</translation>
    </message>
    <message>
        <source>Infill Before Walls</source>
        <translation>先填充後牆</translation>
    </message>
    <message>
        <source>Minimum Infill Area</source>
        <translation>最小填充面積</translation>
    </message>
    <message>
        <source>Infill Support</source>
        <translation>填充支撐</translation>
    </message>
    <message>
        <source>Infill Overhang Angle</source>
        <translation>填充懸垂角度</translation>
    </message>
    <message>
        <source>Skin Edge Support Thickness</source>
        <translation>表層邊緣支撐厚度</translation>
    </message>
    <message>
        <source>Lightning Infill Support Angle</source>
        <translation>閃電填充支撐角度</translation>
    </message>
    <message>
        <source>Lightning Infill Prune Angle</source>
        <translation>閃電填充修剪角度</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>直徑</translation>
    </message>
    <message>
        <source>Auto Temperature</source>
        <translation>自動溫度</translation>
    </message>
    <message>
        <source>Default Printing Temperature</source>
        <translation>預設列印溫度</translation>
    </message>
    <message>
        <source>Build Volume Temperature</source>
        <translation>成型空間溫度</translation>
    </message>
    <message>
        <source>Printing Temperature</source>
        <translation>列印溫度</translation>
    </message>
    <message>
        <source>Printing Temperature Initial Layer</source>
        <translation>首層列印溫度</translation>
    </message>
    <message>
        <source>Initial Printing Temperature</source>
        <translation>起始列印溫度</translation>
    </message>
    <message>
        <source>Final Printing Temperature</source>
        <translation>最終列印溫度</translation>
    </message>
    <message>
        <source>Extrusion Cool Down Speed Modifier</source>
        <translation>擠出降溫速度修正</translation>
    </message>
    <message>
        <source>Default Build Plate Temperature</source>
        <translation>預設熱床溫度</translation>
    </message>
    <message>
        <source>Build Plate Temperature</source>
        <translation>熱床溫度</translation>
    </message>
    <message>
        <source>Build Plate Temperature Initial Layer</source>
        <translation>首層熱床溫度</translation>
    </message>
    <message>
        <source>Adhesion Tendency</source>
        <translation>附著傾向</translation>
    </message>
    <message>
        <source>Surface Energy</source>
        <translation>表面能</translation>
    </message>
    <message>
        <source>Scaling Factor Shrinkage Compensation</source>
        <translation>收縮補償縮放係數</translation>
    </message>
    <message>
        <source>Crystalline Material</source>
        <translation>結晶材料</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>流量</translation>
    </message>
    <message>
        <source>Wall Flow</source>
        <translation>牆流量</translation>
    </message>
    <message>
        <source>Outer Wall Flow</source>
        <translation>外牆流量</translation>
    </message>
    <message>
        <source>Inner Wall(s) Flow</source>
        <translation>內牆流量</translation>
    </message>
    <message>
        <source>Top/Bottom Flow</source>
        <translation>頂部/底部流量</translation>
    </message>
    <message>
        <source>Infill Flow</source>
        <translation>填充流量</translation>
    </message>
    <message>
        <source>Skirt/Brim Flow</source>
        <translation>裙邊/邊沿流量</translation>
    </message>
    <message>
        <source>Support Flow</source>
        <translation>支撐流量</translation>
    </message>
    <message>
        <source>Support Interface Flow</source>
        <translation>支撐接觸面流量</translation>
    </message>
    <message>
        <source>Prime Tower Flow</source>
        <translation>擦料塔流量</translation>
    </message>
    <message>
        <source>Initial Layer Flow</source>
        <translation>首層流量</translation>
    </message>
    <message>
        <source>Standby Temperature</source>
        <translation>待機溫度</translation>
    </message>
    <message>
        <source>Break Preparation Retracted Position</source>
        <translation>斷料準備回抽位置</translation>
    </message>
    <message>
        <source>Break Preparation Retraction Speed</source>
        <translation>斷料準備回抽速度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Infill Speed</source>
        <translation>填充速度</translation>
    </message>
    <message>
        <source>Wall Speed</source>
        <translation>牆速度</translation>
    </message>
    <message>
        <source>Outer Wall Speed</source>
        <translation>外牆速度</translation>
    </message>
    <message>
        <source>Inner Wall Speed</source>
        <translation>內牆速度</translation>
    </message>
    <message>
        <source>Top Surface Skin Speed</source>
        <translation>頂面表層速度</translation>
    </message>
    <message>
        <source>Top/Bottom Speed</source>
        <translation>頂部/底部速度</translation>
    </message>
    <message>
        <source>Support Speed</source>
        <translation>支撐速度</translation>
    </message>
    <message>
        <source>Support Infill Speed</source>
        <translation>支撐填充速度</translation>
    </message>
    <message>
        <source>Support Interface Speed</source>
        <translation>支撐接觸面速度</translation>
    </message>
    <message>
        <source>Prime Tower Speed</source>
        <translation>擦料塔速度</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空駛速度</translation>
    </message>
    <message>
        <source>Initial Layer Speed</source>
        <translation>首層速度</translation>
    </message>
    <message>
        <source>Initial Layer Print Speed</source>
        <translation>首層列印速度</translation>
    </message>
    <message>
        <source>Initial Layer Travel Speed</source>
        <translation>首層空駛速度</translation>
    </message>
    <message>
        <source>Skirt/Brim Speed</source>
        <translation>裙邊/邊沿速度</translation>
    </message>
    <message>
        <source>Z Hop Speed</source>
        <translation>Z 抬升速度</translation>
    </message>
    <message>
        <source>Number of Slower Layers</source>
        <translation>慢速層數</translation>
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
        <translation>啟用加速度控制</translation>
    </message>
    <message>
        <source>Print Acceleration</source>
        <translation>列印加速度</translation>
    </message>
    <message>
        <source>Infill Acceleration</source>
        <translation>填充加速度</translation>
    </message>
    <message>
        <source>Wall Acceleration</source>
        <translation>牆加速度</translation>
    </message>
    <message>
        <source>Outer Wall Acceleration</source>
        <translation>外牆加速度</translation>
    </message>
    <message>
        <source>Top/Bottom Acceleration</source>
        <translation>頂部/底部加速度</translation>
    </message>
    <message>
        <source>Support Acceleration</source>
        <translation>支撐加速度</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>空駛加速度</translation>
    </message>
    <message>
        <source>Initial Layer Acceleration</source>
        <translation>首層加速度</translation>
    </message>
    <message>
        <source>Enable Jerk Control</source>
        <translation>啟用抖動速度控制</translation>
    </message>
    <message>
        <source>Print Jerk</source>
        <translation>列印抖動速度</translation>
    </message>
    <message>
        <source>Infill Jerk</source>
        <translation>填充抖動速度</translation>
    </message>
    <message>
        <source>Wall Jerk</source>
        <translation>牆抖動速度</translation>
    </message>
    <message>
        <source>Top/Bottom Jerk</source>
        <translation>頂部/底部抖動速度</translation>
    </message>
    <message>
        <source>Travel Jerk</source>
        <translation>空駛抖動速度</translation>
    </message>
    <message>
        <source>Initial Layer Jerk</source>
        <translation>首層抖動速度</translation>
    </message>
    <message>
        <source>Small Feature Speed</source>
        <translation>小特徵速度</translation>
    </message>
    <message>
        <source>Small Feature Initial Layer Speed</source>
        <translation>小特徵首層速度</translation>
    </message>
    <message>
        <source>Small Feature Max Length</source>
        <translation>小特徵最大長度</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>啟用回抽</translation>
    </message>
    <message>
        <source>Retract at Layer Change</source>
        <translation>換層時回抽</translation>
    </message>
    <message>
        <source>Retraction Distance</source>
        <translation>回抽距離</translation>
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
        <translation>回抽裝填速度</translation>
    </message>
    <message>
        <source>Retraction Extra Prime Amount</source>
        <translation>回抽額外裝填量</translation>
    </message>
    <message>
        <source>Retraction Minimum Travel</source>
        <translation>回抽最小空駛</translation>
    </message>
    <message>
        <source>Maximum Retraction Count</source>
        <translation>最大回抽次數</translation>
    </message>
    <message>
        <source>Minimum Extrusion Distance Window</source>
        <translation>最小擠出距離視窗</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z 抬升高度</translation>
    </message>
    <message>
        <source>Z Hop When Retracted</source>
        <translation>回抽時 Z 抬升</translation>
    </message>
    <message>
        <source>Z Hop Only Over Printed Parts</source>
        <translation>僅在已列印部分上 Z 抬升</translation>
    </message>
    <message>
        <source>Z Hop After Extruder Switch</source>
        <translation>切換擠出機後 Z 抬升</translation>
    </message>
    <message>
        <source>Combing Mode</source>
        <translation>梳理模式</translation>
    </message>
    <message>
        <source>Max Comb Distance With No Retract</source>
        <translation>不回抽的最大梳理距離</translation>
    </message>
    <message>
        <source>Retract Before Outer Wall</source>
        <translation>外牆前回抽</translation>
    </message>
    <message>
        <source>Avoid Printed Parts When Traveling</source>
        <translation>空駛時避開已列印部分</translation>
    </message>
    <message>
        <source>Avoid Supports When Traveling</source>
        <translation>空駛時避開支撐</translation>
    </message>
    <message>
        <source>Travel Avoid Distance</source>
        <translation>空駛避讓距離</translation>
    </message>
    <message>
        <source>Layer Start Position</source>
        <translation>層起點位置</translation>
    </message>
    <message>
        <source>Layer Start X</source>
        <translation>層起點 X</translation>
    </message>
    <message>
        <source>Layer Start Y</source>
        <translation>層起點 Y</translation>
    </message>
    <message>
        <source>Wipe Nozzle Between Layers</source>
        <translation>層間擦拭噴嘴</translation>
    </message>
    <message>
        <source>Wipe Move Distance</source>
        <translation>擦拭移動距離</translation>
    </message>
    <message>
        <source>Wipe Repeat Count</source>
        <translation>擦拭重複次數</translation>
    </message>
    <message>
        <source>Enable Print Cooling</source>
        <translation>啟用列印冷卻</translation>
    </message>
    <message>
        <source>Fan Speed</source>
        <translation>風扇速度</translation>
    </message>
    <message>
        <source>Regular Fan Speed</source>
        <translation>常規風扇速度</translation>
    </message>
    <message>
        <source>Maximum Fan Speed</source>
        <translation>最大風扇速度</translation>
    </message>
    <message>
        <source>Regular/Maximum Fan Speed Threshold</source>
        <translation>常規/最大風扇速度閾值</translation>
    </message>
    <message>
        <source>Initial Fan Speed</source>
        <translation>初始風扇速度</translation>
    </message>
    <message>
        <source>Regular Fan Speed at Height</source>
        <translation>達到常規風扇速度的高度</translation>
    </message>
    <message>
        <source>Regular Fan Speed at Layer</source>
        <translation>達到常規風扇速度的層</translation>
    </message>
    <message>
        <source>Minimum Layer Time</source>
        <translation>最短單層時間</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>Lift Head</source>
        <translation>抬起列印頭</translation>
    </message>
    <message>
        <source>Small Layer Printing Temperature</source>
        <translation>小層列印溫度</translation>
    </message>
    <message>
        <source>Small Layer Minimum Temperature</source>
        <translation>小層最低溫度</translation>
    </message>
    <message>
        <source>Bridge Fan Override</source>
        <translation>橋接風扇覆蓋</translation>
    </message>
    <message>
        <source>Bridge Fan Speed</source>
        <translation>橋接風扇速度</translation>
    </message>
    <message>
        <source>Overhang Fan Speed</source>
        <translation>懸垂風扇速度</translation>
    </message>
    <message>
        <source>Overhang Fan Angle</source>
        <translation>懸垂風扇角度</translation>
    </message>
    <message>
        <source>Cooling Fan Number</source>
        <translation>冷卻風扇編號</translation>
    </message>
    <message>
        <source>Fan Kick-Start</source>
        <translation>風扇啟動加速</translation>
    </message>
    <message>
        <source>Fan Kick-Start Time</source>
        <translation>風扇啟動加速時間</translation>
    </message>
    <message>
        <source>Generate Support</source>
        <translation>產生支撐</translation>
    </message>
    <message>
        <source>Support Extruder</source>
        <translation>支撐擠出機</translation>
    </message>
    <message>
        <source>Support Infill Extruder</source>
        <translation>支撐填充擠出機</translation>
    </message>
    <message>
        <source>First Layer Support Extruder</source>
        <translation>首層支撐擠出機</translation>
    </message>
    <message>
        <source>Support Interface Extruder</source>
        <translation>支撐接觸面擠出機</translation>
    </message>
    <message>
        <source>Support Structure</source>
        <translation>支撐結構</translation>
    </message>
    <message>
        <source>Support Placement</source>
        <translation>支撐放置</translation>
    </message>
    <message>
        <source>Support Overhang Angle</source>
        <translation>支撐懸垂角度</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>支撐圖案</translation>
    </message>
    <message>
        <source>Support Wall Line Count</source>
        <translation>支撐牆線數</translation>
    </message>
    <message>
        <source>Connect Support Lines</source>
        <translation>連接支撐線</translation>
    </message>
    <message>
        <source>Connect Support ZigZags</source>
        <translation>連接支撐鋸齒線</translation>
    </message>
    <message>
        <source>Support Density</source>
        <translation>支撐密度</translation>
    </message>
    <message>
        <source>Support Line Distance</source>
        <translation>支撐線間距</translation>
    </message>
    <message>
        <source>Support Infill Line Directions</source>
        <translation>支撐填充走線方向</translation>
    </message>
    <message>
        <source>Support Z Distance</source>
        <translation>支撐 Z 距離</translation>
    </message>
    <message>
        <source>Support Top Distance</source>
        <translation>支撐頂部距離</translation>
    </message>
    <message>
        <source>Support Bottom Distance</source>
        <translation>支撐底部距離</translation>
    </message>
    <message>
        <source>Support X/Y Distance</source>
        <translation>支撐 X/Y 距離</translation>
    </message>
    <message>
        <source>Support Distance Priority</source>
        <translation>支撐距離優先順序</translation>
    </message>
    <message>
        <source>Minimum Support X/Y Distance</source>
        <translation>最小支撐 X/Y 距離</translation>
    </message>
    <message>
        <source>Support Stair Step Height</source>
        <translation>支撐階梯高度</translation>
    </message>
    <message>
        <source>Support Join Distance</source>
        <translation>支撐合併距離</translation>
    </message>
    <message>
        <source>Support Horizontal Expansion</source>
        <translation>支撐水平擴展</translation>
    </message>
    <message>
        <source>Support Infill Layer Thickness</source>
        <translation>支撐填充層厚</translation>
    </message>
    <message>
        <source>Gradual Support Infill Steps</source>
        <translation>漸進支撐填充步數</translation>
    </message>
    <message>
        <source>Minimum Support Area</source>
        <translation>最小支撐面積</translation>
    </message>
    <message>
        <source>Enable Support Interface</source>
        <translation>啟用支撐接觸面</translation>
    </message>
    <message>
        <source>Enable Support Roof</source>
        <translation>啟用支撐頂板</translation>
    </message>
    <message>
        <source>Enable Support Floor</source>
        <translation>啟用支撐底板</translation>
    </message>
    <message>
        <source>Support Interface Thickness</source>
        <translation>支撐接觸面厚度</translation>
    </message>
    <message>
        <source>Support Interface Density</source>
        <translation>支撐接觸面密度</translation>
    </message>
    <message>
        <source>Support Interface Pattern</source>
        <translation>支撐接觸面圖案</translation>
    </message>
    <message>
        <source>Minimum Support Interface Area</source>
        <translation>最小支撐接觸面面積</translation>
    </message>
    <message>
        <source>Use Towers</source>
        <translation>使用塔</translation>
    </message>
    <message>
        <source>Tower Diameter</source>
        <translation>塔直徑</translation>
    </message>
    <message>
        <source>Maximum Tower-Supported Diameter</source>
        <translation>塔支撐最大直徑</translation>
    </message>
    <message>
        <source>Tower Roof Angle</source>
        <translation>塔頂角度</translation>
    </message>
    <message>
        <source>Drop Down Support Mesh</source>
        <translation>下延支撐網格</translation>
    </message>
    <message>
        <source>Tree Support Branch Angle</source>
        <translation>樹狀支撐分支角度</translation>
    </message>
    <message>
        <source>Tree Support Branch Diameter</source>
        <translation>樹狀支撐分支直徑</translation>
    </message>
    <message>
        <source>Tree Support Tip Diameter</source>
        <translation>樹狀支撐末端直徑</translation>
    </message>
    <message>
        <source>Tree Support Trunk Diameter</source>
        <translation>樹狀支撐主幹直徑</translation>
    </message>
    <message>
        <source>Tree Support Branch Diameter Angle</source>
        <translation>樹狀支撐分支直徑角度</translation>
    </message>
    <message>
        <source>Tree Support Collision Resolution</source>
        <translation>樹狀支撐碰撞解析度</translation>
    </message>
    <message>
        <source>Conical Support Angle</source>
        <translation>錐形支撐角度</translation>
    </message>
    <message>
        <source>Enable Conical Support</source>
        <translation>啟用錐形支撐</translation>
    </message>
    <message>
        <source>Support Brim Width</source>
        <translation>支撐邊沿寬度</translation>
    </message>
    <message>
        <source>Enable Support Brim</source>
        <translation>啟用支撐邊沿</translation>
    </message>
    <message>
        <source>Fan Speed Override</source>
        <translation>風扇速度覆蓋</translation>
    </message>
    <message>
        <source>Supported Skin Fan Speed</source>
        <translation>被支撐表層風扇速度</translation>
    </message>
    <message>
        <source>Build Plate Adhesion Extruder</source>
        <translation>平台附著擠出機</translation>
    </message>
    <message>
        <source>Build Plate Adhesion Type</source>
        <translation>平台附著類型</translation>
    </message>
    <message>
        <source>Enable Prime Blob</source>
        <translation>啟用裝填料滴</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>裙邊線數</translation>
    </message>
    <message>
        <source>Skirt Distance</source>
        <translation>裙邊距離</translation>
    </message>
    <message>
        <source>Skirt/Brim Minimum Length</source>
        <translation>裙邊/邊沿最小長度</translation>
    </message>
    <message>
        <source>Brim Width</source>
        <translation>邊沿寬度</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>邊沿線數</translation>
    </message>
    <message>
        <source>Brim Distance</source>
        <translation>邊沿距離</translation>
    </message>
    <message>
        <source>Brim Replaces Support</source>
        <translation>邊沿替代支撐</translation>
    </message>
    <message>
        <source>Brim Only on Outside</source>
        <translation>僅在外側列印邊沿</translation>
    </message>
    <message>
        <source>Raft Extra Margin</source>
        <translation>底座額外邊距</translation>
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
        <translation>首層 Z 重疊</translation>
    </message>
    <message>
        <source>Raft Top Layers</source>
        <translation>底座頂層數</translation>
    </message>
    <message>
        <source>Raft Top Layer Thickness</source>
        <translation>底座頂層厚度</translation>
    </message>
    <message>
        <source>Raft Top Line Width</source>
        <translation>底座頂層線寬</translation>
    </message>
    <message>
        <source>Raft Middle Thickness</source>
        <translation>底座中間層厚度</translation>
    </message>
    <message>
        <source>Raft Middle Line Width</source>
        <translation>底座中間層線寬</translation>
    </message>
    <message>
        <source>Raft Base Thickness</source>
        <translation>底座基礎層厚度</translation>
    </message>
    <message>
        <source>Raft Base Line Width</source>
        <translation>底座基礎層線寬</translation>
    </message>
    <message>
        <source>Raft Print Speed</source>
        <translation>底座列印速度</translation>
    </message>
    <message>
        <source>Raft Fan Speed</source>
        <translation>底座風扇速度</translation>
    </message>
    <message>
        <source>Enable Prime Tower</source>
        <translation>啟用擦料塔</translation>
    </message>
    <message>
        <source>Prime Tower Size</source>
        <translation>擦料塔尺寸</translation>
    </message>
    <message>
        <source>Prime Tower Minimum Volume</source>
        <translation>擦料塔最小體積</translation>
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
        <translation>在擦料塔上擦拭閒置噴嘴</translation>
    </message>
    <message>
        <source>Prime Tower Brim</source>
        <translation>擦料塔邊沿</translation>
    </message>
    <message>
        <source>Enable Ooze Shield</source>
        <translation>啟用防漏罩</translation>
    </message>
    <message>
        <source>Ooze Shield Angle</source>
        <translation>防漏罩角度</translation>
    </message>
    <message>
        <source>Ooze Shield Distance</source>
        <translation>防漏罩距離</translation>
    </message>
    <message>
        <source>Nozzle Switch Retraction Distance</source>
        <translation>噴嘴切換回抽距離</translation>
    </message>
    <message>
        <source>Nozzle Switch Retraction Speed</source>
        <translation>噴嘴切換回抽速度</translation>
    </message>
    <message>
        <source>Nozzle Switch Extra Prime Amount</source>
        <translation>噴嘴切換額外裝填量</translation>
    </message>
    <message>
        <source>Union Overlapping Volumes</source>
        <translation>合併重疊體積</translation>
    </message>
    <message>
        <source>Remove All Holes</source>
        <translation>移除所有孔洞</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>廣泛縫合</translation>
    </message>
    <message>
        <source>Keep Disconnected Faces</source>
        <translation>保留斷開的面</translation>
    </message>
    <message>
        <source>Merged Meshes Overlap</source>
        <translation>合併網格重疊</translation>
    </message>
    <message>
        <source>Remove Mesh Intersection</source>
        <translation>移除網格交叉</translation>
    </message>
    <message>
        <source>Alternate Mesh Removal</source>
        <translation>交替網格移除</translation>
    </message>
    <message>
        <source>Remove Empty First Layers</source>
        <translation>移除空白首層</translation>
    </message>
    <message>
        <source>Maximum Resolution</source>
        <translation>最大解析度</translation>
    </message>
    <message>
        <source>Maximum Travel Resolution</source>
        <translation>最大空駛解析度</translation>
    </message>
    <message>
        <source>Maximum Deviation</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>Maximum Extrusion Area Deviation</source>
        <translation>最大擠出面積偏差</translation>
    </message>
    <message>
        <source>Print Sequence</source>
        <translation>列印順序</translation>
    </message>
    <message>
        <source>Infill Mesh</source>
        <translation>填充網格</translation>
    </message>
    <message>
        <source>Mesh Processing Rank</source>
        <translation>網格處理等級</translation>
    </message>
    <message>
        <source>Cutting Mesh</source>
        <translation>切割網格</translation>
    </message>
    <message>
        <source>Mold</source>
        <translation>模具</translation>
    </message>
    <message>
        <source>Minimal Mold Width</source>
        <translation>最小模具寬度</translation>
    </message>
    <message>
        <source>Mold Roof Height</source>
        <translation>模具頂部高度</translation>
    </message>
    <message>
        <source>Mold Angle</source>
        <translation>模具角度</translation>
    </message>
    <message>
        <source>Support Mesh</source>
        <translation>支撐網格</translation>
    </message>
    <message>
        <source>Anti Overhang Mesh</source>
        <translation>防懸垂網格</translation>
    </message>
    <message>
        <source>Surface Mode</source>
        <translation>表面模式</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>螺旋化外輪廓</translation>
    </message>
    <message>
        <source>Smooth Spiralized Contours</source>
        <translation>平滑螺旋化輪廓</translation>
    </message>
    <message>
        <source>Extrusion Mode</source>
        <translation>擠出模式</translation>
    </message>
    <message>
        <source>Job Name Suffix</source>
        <translation>任務名稱字尾</translation>
    </message>
    <message>
        <source>Tree Support (legacy)</source>
        <translation>樹狀支撐（舊版）</translation>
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
        <translation>頂面表層線寬</translation>
    </message>
    <message>
        <source>Top Surface Skin Layers</source>
        <translation>頂面表層層數</translation>
    </message>
    <message>
        <source>Top Surface Skin Pattern</source>
        <translation>頂面表層圖案</translation>
    </message>
    <message>
        <source>Enable Draft Shield</source>
        <translation>啟用防風罩</translation>
    </message>
    <message>
        <source>Draft Shield X/Y Distance</source>
        <translation>防風罩 X/Y 距離</translation>
    </message>
    <message>
        <source>Draft Shield Limitation</source>
        <translation>防風罩限制</translation>
    </message>
    <message>
        <source>Draft Shield Height</source>
        <translation>防風罩高度</translation>
    </message>
    <message>
        <source>Make Overhang Printable</source>
        <translation>使懸垂可列印</translation>
    </message>
    <message>
        <source>Maximum Model Angle</source>
        <translation>最大模型角度</translation>
    </message>
    <message>
        <source>Maximum Overhang Hole Area</source>
        <translation>最大懸垂孔洞面積</translation>
    </message>
    <message>
        <source>Enable Coasting</source>
        <translation>啟用滑行</translation>
    </message>
    <message>
        <source>Coasting Volume</source>
        <translation>滑行體積</translation>
    </message>
    <message>
        <source>Minimum Volume Before Coasting</source>
        <translation>滑行前最小體積</translation>
    </message>
    <message>
        <source>Coasting Speed</source>
        <translation>滑行速度</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>絨毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>僅外側絨毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>絨毛表面厚度</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Distance</source>
        <translation>絨毛表面點距離</translation>
    </message>
    <message>
        <source>Enable Bridge Settings</source>
        <translation>啟用橋接設定</translation>
    </message>
    <message>
        <source>Minimum Bridge Wall Length</source>
        <translation>最小橋接牆長度</translation>
    </message>
    <message>
        <source>Bridge Skin Support Threshold</source>
        <translation>橋接表層支撐閾值</translation>
    </message>
    <message>
        <source>Bridge Wall Speed</source>
        <translation>橋接牆速度</translation>
    </message>
    <message>
        <source>Bridge Wall Flow</source>
        <translation>橋接牆流量</translation>
    </message>
    <message>
        <source>Bridge Skin Speed</source>
        <translation>橋接表層速度</translation>
    </message>
    <message>
        <source>Bridge Skin Flow</source>
        <translation>橋接表層流量</translation>
    </message>
    <message>
        <source>Bridge Skin Density</source>
        <translation>橋接表層密度</translation>
    </message>
    <message>
        <source>Slow Down Overhanging Walls</source>
        <translation>懸垂牆減速</translation>
    </message>
    <message>
        <source>Overhanging Wall Angle</source>
        <translation>懸垂牆角度</translation>
    </message>
    <message>
        <source>Overhanging Wall Speed</source>
        <translation>懸垂牆速度</translation>
    </message>
    <message>
        <source>Minimum Polygon Circumference</source>
        <translation>最小多邊形周長</translation>
    </message>
    <message>
        <source>Flow Rate Compensation</source>
        <translation>流量補償</translation>
    </message>
    <message>
        <source>Flow Rate Compensation Max Extrusion Offset</source>
        <translation>流量補償最大擠出偏移</translation>
    </message>
    <message>
        <source>Flow Rate Compensation Factor</source>
        <translation>流量補償係數</translation>
    </message>
    <message>
        <source>Wire Printing</source>
        <translation>線框列印</translation>
    </message>
    <message>
        <source>Wire Printing Connection Height</source>
        <translation>線框列印連線高度</translation>
    </message>
    <message>
        <source>Wire Printing Speed</source>
        <translation>線框列印速度</translation>
    </message>
    <message>
        <source>Break Up Support In Chunks</source>
        <translation>將支撐分塊</translation>
    </message>
    <message>
        <source>Support Chunk Line Count</source>
        <translation>支撐塊線數</translation>
    </message>
    <message>
        <source>Pressure Advance</source>
        <translation>壓力提前</translation>
    </message>
    <message>
        <source>Pressure Advance Factor</source>
        <translation>壓力提前係數</translation>
    </message>
    <message>
        <source>Scarf Joint Seam</source>
        <translation>斜接縫</translation>
    </message>
    <message>
        <source>Scarf Seam Length</source>
        <translation>斜接縫長度</translation>
    </message>
    <message>
        <source>Scarf Seam Steps</source>
        <translation>斜接縫步數</translation>
    </message>
    <message>
        <source>The width (X direction) of the printable area.</source>
        <translation>可列印區域的寬度（X 方向）。</translation>
    </message>
    <message>
        <source>The depth (Y direction) of the printable area.</source>
        <translation>可列印區域的深度（Y 方向）。</translation>
    </message>
    <message>
        <source>The height (Z direction) of the printable area.</source>
        <translation>可列印區域的高度（Z 方向）。</translation>
    </message>
    <message>
        <source>The shape of the build plate without taking unprintable areas into account.</source>
        <translation>平台的形狀，不考慮不可列印區域。</translation>
    </message>
    <message>
        <source>Whether the machine has a heated build plate present.</source>
        <translation>機器是否帶有熱床。</translation>
    </message>
    <message>
        <source>Whether the X/Y coordinates of the zero position of the printer is at the center of the printable area.</source>
        <translation>印表機零點的 X/Y 座標是否位於可列印區域的中心。</translation>
    </message>
    <message>
        <source>Number of extruder trains. An extruder train is the combination of a feeder, bowden tube and nozzle.</source>
        <translation>擠出機組的數量。擠出機組是送料器、導料管和噴嘴的組合。</translation>
    </message>
    <message>
        <source>The inner diameter of the nozzle. Change this setting when using a non-standard nozzle size.</source>
        <translation>噴嘴的內徑。使用非標準尺寸噴嘴時請更改此設定。</translation>
    </message>
    <message>
        <source>The type of G-code to be generated.</source>
        <translation>要生成的 G 碼類型。</translation>
    </message>
    <message>
        <source>G-code commands to be executed at the very start - separated by \n.</source>
        <translation>在最開始執行的 G 碼命令，以 \n 分隔。</translation>
    </message>
    <message>
        <source>G-code commands to be executed at the very end - separated by \n.</source>
        <translation>在最後執行的 G 碼命令，以 \n 分隔。</translation>
    </message>
    <message>
        <source>A list of polygons with areas the print head is not allowed to enter.</source>
        <translation>列印頭不允許進入的區域多邊形列表。</translation>
    </message>
    <message>
        <source>The shape of the print head. These are coordinates relative to the position of the print head.</source>
        <translation>列印頭的形狀。這些是相對於列印頭位置的座標。</translation>
    </message>
    <message>
        <source>The height difference between the tip of the nozzle and the gantry system (X and Y axes).</source>
        <translation>噴嘴尖端與龍門系統（X 和 Y 軸）之間的高度差。</translation>
    </message>
    <message>
        <source>The maximum speed for the motor of the X-direction.</source>
        <translation>X 方向電機的最大速度。</translation>
    </message>
    <message>
        <source>The maximum speed for the motor of the Y-direction.</source>
        <translation>Y 方向電機的最大速度。</translation>
    </message>
    <message>
        <source>The maximum speed for the motor of the Z-direction.</source>
        <translation>Z 方向電機的最大速度。</translation>
    </message>
    <message>
        <source>The maximum speed of the filament.</source>
        <translation>耗材的最大速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the X-direction.</source>
        <translation>X 方向電機的最大加速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the Y-direction.</source>
        <translation>Y 方向電機的最大加速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the Z-direction.</source>
        <translation>Z 方向電機的最大加速度。</translation>
    </message>
    <message>
        <source>Maximum acceleration for the motor of the filament.</source>
        <translation>耗材電機的最大加速度。</translation>
    </message>
    <message>
        <source>Default jerk for movement in the horizontal plane.</source>
        <translation>水平面內移動的預設抖動速度。</translation>
    </message>
    <message>
        <source>Default jerk for the motor of the Z-direction.</source>
        <translation>Z 方向電機的預設抖動速度。</translation>
    </message>
    <message>
        <source>The minimal time an extruder has to be inactive before the nozzle is cooled.</source>
        <translation>擠出機在噴嘴冷卻前必須閒置的最短時間。</translation>
    </message>
    <message>
        <source>The height of each layer in mm. Higher values produce faster prints in lower resolution, lower values produce slower prints in higher resolution.</source>
        <translation>每層的高度（mm）。值越大列印越快、解析度越低，值越小列印越慢、解析度越高。</translation>
    </message>
    <message>
        <source>The height of the initial layer in mm. A thicker initial layer makes adhesion to the build plate easier.</source>
        <translation>首層的高度（mm）。首層越厚，越容易附著在平台上。</translation>
    </message>
    <message>
        <source>Width of a single line. Generally, the width of each line should correspond to the width of the nozzle.</source>
        <translation>單條線的寬度。通常每條線的寬度應與噴嘴寬度相對應。</translation>
    </message>
    <message>
        <source>Width of a single wall line.</source>
        <translation>單條牆線的寬度。</translation>
    </message>
    <message>
        <source>Width of the outermost wall line. By lowering this value, higher levels of detail can be printed.</source>
        <translation>最外層牆線的寬度。減小此值可以打印出更精細的細節。</translation>
    </message>
    <message>
        <source>Width of a single wall line for all wall lines except the outermost one.</source>
        <translation>除最外層外所有牆線的單條線寬。</translation>
    </message>
    <message>
        <source>Width of a single top/bottom line.</source>
        <translation>單條頂部/底部線的寬度。</translation>
    </message>
    <message>
        <source>Width of a single infill line.</source>
        <translation>單條填充線的寬度。</translation>
    </message>
    <message>
        <source>Width of a single skirt or brim line.</source>
        <translation>單條裙邊或邊沿線的寬度。</translation>
    </message>
    <message>
        <source>Width of a single support structure line.</source>
        <translation>單條支撐結構線的寬度。</translation>
    </message>
    <message>
        <source>Width of a single line of support roof or floor.</source>
        <translation>支撐頂板或底板單條線的寬度。</translation>
    </message>
    <message>
        <source>Width of a single prime tower line.</source>
        <translation>單條擦料塔線的寬度。</translation>
    </message>
    <message>
        <source>Multiplier of the line width on the first layer. Increasing this could improve bed adhesion.</source>
        <translation>首層線寬的倍數。增大此值可以改善熱床附著。</translation>
    </message>
    <message>
        <source>Adaptive layers computes the layer heights depending on the shape of the model.</source>
        <translation>自適應層高根據模型的形狀計算層高。</translation>
    </message>
    <message>
        <source>The maximum allowed height different from the base layer height.</source>
        <translation>與基礎層高之間允許的最大高度差。</translation>
    </message>
    <message>
        <source>The difference in height of the next layer height compared to the previous one.</source>
        <translation>下一層的層高與上一層相比的高度差。</translation>
    </message>
    <message>
        <source>Target horizontal distance between two adjacent layers.</source>
        <translation>相鄰兩層之間的目標水平距離。</translation>
    </message>
    <message>
        <source>The thickness of the walls in the horizontal direction. This value divided by the wall line width defines the number of walls.</source>
        <translation>水平方向上牆的厚度。此值除以牆線寬即為牆的數量。</translation>
    </message>
    <message>
        <source>The number of walls. When calculated by the wall thickness, this value is rounded to a whole number.</source>
        <translation>牆的數量。根據牆厚計算時，此值會四捨五入為整數。</translation>
    </message>
    <message>
        <source>Distance of a travel move inserted after the outer wall, to hide the Z seam better.</source>
        <translation>外牆之後插入的空駛距離，以更好地隱藏 Z 縫。</translation>
    </message>
    <message>
        <source>The extruder train used for printing the outer wall. This is used in multi-extrusion.</source>
        <translation>用於列印外牆的擠出機組。用於多擠出列印。</translation>
    </message>
    <message>
        <source>The extruder train used for printing the inner walls. This is used in multi-extrusion.</source>
        <translation>用於列印內牆的擠出機組。用於多擠出列印。</translation>
    </message>
    <message>
        <source>Inset applied to the path of the outer wall.</source>
        <translation>應用於外牆路徑的內縮量。</translation>
    </message>
    <message>
        <source>Optimize the order in which walls are printed so as to reduce the number of retractions and the distance travelled.</source>
        <translation>最佳化牆的列印順序，以減少回抽次數和空駛距離。</translation>
    </message>
    <message>
        <source>Determines the order in which walls are printed.</source>
        <translation>決定牆的列印順序。</translation>
    </message>
    <message>
        <source>Prints an extra wall at every other layer. This way infill gets caught between these extra walls.</source>
        <translation>每隔一層列印一道額外的牆。這樣填充會夾在這些額外的牆之間。</translation>
    </message>
    <message>
        <source>Print pieces of the model which are horizontally thinner than the nozzle size.</source>
        <translation>列印模型中水平方向比噴嘴尺寸更薄的部分。</translation>
    </message>
    <message>
        <source>The smallest width a wall line may be printed at.</source>
        <translation>牆線可以列印的最小寬度。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all polygons in each layer. Positive values can compensate for too big holes; negative values for too small holes.</source>
        <translation>應用於每層所有多邊形的偏移量。正值可以補償過大的孔洞，負值可以補償過小的孔洞。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all polygons in the first layer. A negative value can compensate for squishing of the first layer, known as elephant foot.</source>
        <translation>應用於首層所有多邊形的偏移量。負值可以補償首層被壓扁的現象，即「象腳」。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all holes in each layer.</source>
        <translation>應用於每層所有孔洞的偏移量。</translation>
    </message>
    <message>
        <source>Starting point of each path in a layer. Aligned paths show a seam; random ones scatter it over the surface.</source>
        <translation>層中每條路徑的起點。對齊的路徑會形成接縫，隨機的起點會將其分散在表面上。</translation>
    </message>
    <message>
        <source>The position near where to start printing each part in a layer.</source>
        <translation>在層中開始列印每個部分的位置附近。</translation>
    </message>
    <message>
        <source>The X coordinate of the position near where to start printing each part in a layer.</source>
        <translation>在層中開始列印每個部分的位置的 X 座標。</translation>
    </message>
    <message>
        <source>The Y coordinate of the position near where to start printing each part in a layer.</source>
        <translation>在層中開始列印每個部分的位置的 Y 座標。</translation>
    </message>
    <message>
        <source>Control whether corners on the model outline influence the position of the seam.</source>
        <translation>控制模型輪廓上的角是否影響接縫的位置。</translation>
    </message>
    <message>
        <source>When enabled, the Z seam coordinates are relative to each part's centre.</source>
        <translation>啟用後，Z 縫座標相對於每個部分的中心。</translation>
    </message>
    <message>
        <source>The thickness of the top and bottom layers in the print.</source>
        <translation>列印中頂層和底層的厚度。</translation>
    </message>
    <message>
        <source>The thickness of the top layers in the print.</source>
        <translation>列印中頂層的厚度。</translation>
    </message>
    <message>
        <source>The number of top layers.</source>
        <translation>頂部層數。</translation>
    </message>
    <message>
        <source>The thickness of the bottom layers in the print.</source>
        <translation>列印中底層的厚度。</translation>
    </message>
    <message>
        <source>The number of bottom layers.</source>
        <translation>底部層數。</translation>
    </message>
    <message>
        <source>The number of initial bottom layers, from the build plate upwards.</source>
        <translation>從平台向上的初始底部層數。</translation>
    </message>
    <message>
        <source>The pattern of the top/bottom layers.</source>
        <translation>頂部/底部層的圖案。</translation>
    </message>
    <message>
        <source>The pattern on the bottom of the print on the first layer.</source>
        <translation>首層列印件底部的圖案。</translation>
    </message>
    <message>
        <source>A list of integer line directions to use when the top/bottom layers use the lines or zig zag pattern.</source>
        <translation>頂部/底部層使用直線或鋸齒圖案時要使用的整數走線方向列表。</translation>
    </message>
    <message>
        <source>When the model has small vertical gaps of only a few layers, there should normally be skin around those layers in the narrow space.</source>
        <translation>當模型中有隻有幾層的小垂直間隙時，通常應在狹窄空間中這些層的周圍生成表層。</translation>
    </message>
    <message>
        <source>Adjust the amount of overlap between the walls and the skin centerlines, as a percentage of the line widths.</source>
        <translation>調整牆與表層中心線之間的重疊量，以線寬的百分比表示。</translation>
    </message>
    <message>
        <source>The largest width of skin areas which are to be removed.</source>
        <translation>要移除的表層區域的最大寬度。</translation>
    </message>
    <message>
        <source>The distance the skins are expanded into the infill.</source>
        <translation>表層向填充內擴展的距離。</translation>
    </message>
    <message>
        <source>Skin areas narrower than this are not expanded.</source>
        <translation>窄於此值的表層區域不會擴展。</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very little material.</source>
        <translation>在頂面上再走一遍，但這次只擠出極少量的材料。</translation>
    </message>
    <message>
        <source>Only perform ironing on the very last layer of the mesh.</source>
        <translation>只在網格的最後一層進行熨平。</translation>
    </message>
    <message>
        <source>The pattern to use for ironing top surfaces.</source>
        <translation>熨平頂面時使用的圖案。</translation>
    </message>
    <message>
        <source>The distance between the lines of ironing.</source>
        <translation>熨平線之間的距離。</translation>
    </message>
    <message>
        <source>The amount of material, relative to a normal skin line, to extrude during ironing.</source>
        <translation>熨平時相對於普通表層線擠出的材料量。</translation>
    </message>
    <message>
        <source>A distance to keep from the edges of the model.</source>
        <translation>與模型邊緣保持的距離。</translation>
    </message>
    <message>
        <source>The speed at which to pass over the top surface.</source>
        <translation>經過頂面的速度。</translation>
    </message>
    <message>
        <source>The extruder train used for printing infill. This is used in multi-extrusion.</source>
        <translation>用於列印填充的擠出機組。用於多擠出列印。</translation>
    </message>
    <message>
        <source>Adjusts the density of infill of the print.</source>
        <translation>調整列印的填充密度。</translation>
    </message>
    <message>
        <source>Distance between the printed infill lines. This setting is calculated by the infill density and the infill line width.</source>
        <translation>列印的填充線之間的距離。此設定由填充密度和填充線寬計算得出。</translation>
    </message>
    <message>
        <source>The pattern of the infill material of the print.</source>
        <translation>列印中填充材料的圖案。</translation>
    </message>
    <message>
        <source>Connect the ends where the infill pattern meets the inner wall using a line which follows the shape of the inner wall.</source>
        <translation>使用沿內牆形狀的線連接填充圖案與內牆相交的端點。</translation>
    </message>
    <message>
        <source>Connect infill paths where they run next to each other.</source>
        <translation>在填充路徑彼此相鄰的地方將其連接。</translation>
    </message>
    <message>
        <source>A list of integer line directions to use. Elements from the list are used sequentially as the layers progress.</source>
        <translation>要使用的整數走線方向列表。隨著層數增加依次使用列表中的元素。</translation>
    </message>
    <message>
        <source>The infill pattern is moved this distance along the X axis.</source>
        <translation>填充圖案沿 X 軸移動此距離。</translation>
    </message>
    <message>
        <source>The infill pattern is moved this distance along the Y axis.</source>
        <translation>填充圖案沿 Y 軸移動此距離。</translation>
    </message>
    <message>
        <source>Randomize which infill line is printed first.</source>
        <translation>隨機決定先列印哪條填充線。</translation>
    </message>
    <message>
        <source>Convert each infill line to this many lines.</source>
        <translation>將每條填充線轉換為這麼多條線。</translation>
    </message>
    <message>
        <source>Add extra walls around the infill area.</source>
        <translation>在填充區域周圍新增額外的牆。</translation>
    </message>
    <message>
        <source>An addition to the radius from the center of each cube to check for the boundary of the model.</source>
        <translation>在每個立方體中心半徑上的附加量，用於檢查模型的邊界。</translation>
    </message>
    <message>
        <source>The amount of overlap between the infill and the walls as a percentage of the infill line width.</source>
        <translation>填充與牆之間的重疊量，以填充線寬的百分比表示。</translation>
    </message>
    <message>
        <source>Distance of a travel move inserted after every infill line, to make the infill stick to the walls better.</source>
        <translation>每條填充線之後插入的空駛距離，使填充更好地粘附到牆上。</translation>
    </message>
    <message>
        <source>The thickness per layer of infill material. This value should always be a multiple of the layer height.</source>
        <translation>每層填充材料的厚度。此值應始終為層高的倍數。</translation>
    </message>
    <message>
        <source>Number of times to reduce the infill density by half when getting further below top surfaces.</source>
        <translation>在頂面以下越深處，將填充密度減半的次數。</translation>
    </message>
    <message>
        <source>The height of infill of a given density before switching to half the density.</source>
        <translation>切換到一半密度之前，給定密度填充的高度。</translation>
    </message>
    <message>
        <source>Print the infill before printing the walls. Printing the walls first may lead to more accurate walls.</source>
        <translation>在列印牆之前先列印填充。先列印牆可以使牆更精確。</translation>
    </message>
    <message>
        <source>Don't generate areas of infill smaller than this (use skin instead).</source>
        <translation>不生成小於此面積的填充區域（改用表層）。</translation>
    </message>
    <message>
        <source>Print infill structures only where tops of the model should be supported.</source>
        <translation>只在需要支撐模型頂部的地方列印填充結構。</translation>
    </message>
    <message>
        <source>The minimum angle of internal overhangs for which infill is added.</source>
        <translation>新增填充的內部懸垂的最小角度。</translation>
    </message>
    <message>
        <source>The thickness of the extra infill that supports skin edges.</source>
        <translation>支撐表層邊緣的額外填充的厚度。</translation>
    </message>
    <message>
        <source>Determines when a lightning infill layer has to support anything above it.</source>
        <translation>決定閃電填充層何時需要支撐其上方的部分。</translation>
    </message>
    <message>
        <source>The endpoints of infill lines are shortened to save on material.</source>
        <translation>縮短填充線的端點以節省材料。</translation>
    </message>
    <message>
        <source>Adjusts the diameter of the filament used. Match this value with the diameter of the used filament.</source>
        <translation>調整所用耗材的直徑。使此值與所用耗材的直徑一致。</translation>
    </message>
    <message>
        <source>Change the temperature for each layer automatically with the average flow speed of that layer.</source>
        <translation>根據每層的平均流速自動改變該層的溫度。</translation>
    </message>
    <message>
        <source>The default temperature used for printing.</source>
        <translation>列印使用的預設溫度。</translation>
    </message>
    <message>
        <source>The temperature of the environment to print in. If this is 0, the build volume temperature will not be adjusted.</source>
        <translation>列印環境的溫度。如果為 0，則不調整成型空間溫度。</translation>
    </message>
    <message>
        <source>The temperature used for printing.</source>
        <translation>列印使用的溫度。</translation>
    </message>
    <message>
        <source>The temperature used for printing the first layer.</source>
        <translation>列印首層使用的溫度。</translation>
    </message>
    <message>
        <source>The minimal temperature while heating up to the printing temperature at which printing can already start.</source>
        <translation>加熱到列印溫度過程中可以開始列印的最低溫度。</translation>
    </message>
    <message>
        <source>The temperature to which to already start cooling down just before the end of printing.</source>
        <translation>在列印即將結束時開始降溫的目標溫度。</translation>
    </message>
    <message>
        <source>The extra speed by which the nozzle cools while extruding.</source>
        <translation>擠出時噴嘴冷卻的額外速度。</translation>
    </message>
    <message>
        <source>The default temperature used for the heated build plate.</source>
        <translation>熱床使用的預設溫度。</translation>
    </message>
    <message>
        <source>The temperature used for the heated build plate. If this is 0, the bed temperature will not be adjusted.</source>
        <translation>熱床使用的溫度。如果為 0，則不調整熱床溫度。</translation>
    </message>
    <message>
        <source>The temperature used for the heated build plate at the first layer.</source>
        <translation>首層時熱床使用的溫度。</translation>
    </message>
    <message>
        <source>Surface adhesion tendency.</source>
        <translation>表面附著傾向。</translation>
    </message>
    <message>
        <source>Surface energy.</source>
        <translation>表面能。</translation>
    </message>
    <message>
        <source>To compensate for the shrinkage of the material as it cools down, the model will be scaled with this factor.</source>
        <translation>為補償材料冷卻時的收縮，模型將按此係數縮放。</translation>
    </message>
    <message>
        <source>Is this material the type that breaks off cleanly when heated, or the type that produces long intertwined polymer chains?</source>
        <translation>這種材料是受熱時能幹淨斷開的類型，還是會產生長而纏繞的聚合物鏈的類型？</translation>
    </message>
    <message>
        <source>Flow compensation: the amount of material extruded is multiplied by this value.</source>
        <translation>流量補償：擠出的材料量乘以此值。</translation>
    </message>
    <message>
        <source>Flow compensation on wall lines.</source>
        <translation>牆線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on the outermost wall line.</source>
        <translation>最外層牆線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on wall lines for all wall lines except the outermost one.</source>
        <translation>除最外層外所有牆線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on top/bottom lines.</source>
        <translation>頂部/底部線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on infill lines.</source>
        <translation>填充線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on skirt or brim lines.</source>
        <translation>裙邊或邊沿線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on support structure lines.</source>
        <translation>支撐結構線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on lines of support roof or floor.</source>
        <translation>支撐頂板或底板線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation on prime tower lines.</source>
        <translation>擦料塔線的流量補償。</translation>
    </message>
    <message>
        <source>Flow compensation for the first layer.</source>
        <translation>首層的流量補償。</translation>
    </message>
    <message>
        <source>The temperature of the nozzle when another nozzle is currently used for printing.</source>
        <translation>當前使用另一個噴嘴列印時該噴嘴的溫度。</translation>
    </message>
    <message>
        <source>How far the filament can be stretched before it breaks, while heated.</source>
        <translation>加熱時耗材在斷開前可以被拉伸的長度。</translation>
    </message>
    <message>
        <source>How fast the filament needs to be retracted just before breaking it off in a retraction.</source>
        <translation>回抽中在斷開耗材之前需要回抽的速度。</translation>
    </message>
    <message>
        <source>The speed at which printing happens.</source>
        <translation>列印的速度。</translation>
    </message>
    <message>
        <source>The speed at which infill is printed.</source>
        <translation>列印填充的速度。</translation>
    </message>
    <message>
        <source>The speed at which the walls are printed.</source>
        <translation>列印牆的速度。</translation>
    </message>
    <message>
        <source>The speed at which the outermost walls are printed.</source>
        <translation>列印最外層牆的速度。</translation>
    </message>
    <message>
        <source>The speed at which all inner walls are printed.</source>
        <translation>列印所有內牆的速度。</translation>
    </message>
    <message>
        <source>The speed at which top surface skin layers are printed.</source>
        <translation>列印頂面表層的速度。</translation>
    </message>
    <message>
        <source>The speed at which top/bottom layers are printed.</source>
        <translation>列印頂部/底部層的速度。</translation>
    </message>
    <message>
        <source>The speed at which the support structure is printed.</source>
        <translation>列印支撐結構的速度。</translation>
    </message>
    <message>
        <source>The speed at which the infill of support is printed.</source>
        <translation>列印支撐填充的速度。</translation>
    </message>
    <message>
        <source>The speed at which the roofs and floors of support are printed.</source>
        <translation>列印支撐頂板和底板的速度。</translation>
    </message>
    <message>
        <source>The speed at which the prime tower is printed.</source>
        <translation>列印擦料塔的速度。</translation>
    </message>
    <message>
        <source>The speed at which travel moves are made.</source>
        <translation>空駛移動的速度。</translation>
    </message>
    <message>
        <source>The speed for the initial layer. A lower value is advised to improve adhesion to the build plate.</source>
        <translation>首層的速度。建議使用較低的值以改善與平台的附著。</translation>
    </message>
    <message>
        <source>The speed of printing for the initial layer.</source>
        <translation>首層的列印速度。</translation>
    </message>
    <message>
        <source>The speed of travel moves in the initial layer.</source>
        <translation>首層中空駛移動的速度。</translation>
    </message>
    <message>
        <source>The speed at which the skirt and brim are printed.</source>
        <translation>列印裙邊和邊沿的速度。</translation>
    </message>
    <message>
        <source>The speed at which the vertical Z movement is made for Z hops.</source>
        <translation>Z 抬升時垂直 Z 方向移動的速度。</translation>
    </message>
    <message>
        <source>The first few layers are printed slower than the rest of the model, to get better adhesion to the build plate.</source>
        <translation>前幾層比模型其餘部分列印得更慢，以更好地附著在平台上。</translation>
    </message>
    <message>
        <source>Print thinner than normal lines faster so that the amount of material extruded per second remains the same.</source>
        <translation>更快地列印比正常更細的線，使每秒擠出的材料量保持不變。</translation>
    </message>
    <message>
        <source>Extrusion width based correction factor on the speed.</source>
        <translation>基於擠出寬度的速度修正係數。</translation>
    </message>
    <message>
        <source>Enables adjusting the print head acceleration.</source>
        <translation>允許調整列印頭的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which printing happens.</source>
        <translation>列印時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which infill is printed.</source>
        <translation>列印填充時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which the walls are printed.</source>
        <translation>列印牆時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which the outermost walls are printed.</source>
        <translation>列印最外層牆時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which top/bottom layers are printed.</source>
        <translation>列印頂部/底部層時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which the support structure is printed.</source>
        <translation>列印支撐結構時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration with which travel moves are made.</source>
        <translation>空駛移動時的加速度。</translation>
    </message>
    <message>
        <source>The acceleration for the initial layer.</source>
        <translation>首層的加速度。</translation>
    </message>
    <message>
        <source>Enables adjusting the jerk of print head when the velocity in the X or Y axis changes.</source>
        <translation>允許在 X 或 Y 軸速度變化時調整列印頭的抖動速度。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change of the print head.</source>
        <translation>列印頭的最大瞬時速度變化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which infill is printed.</source>
        <translation>列印填充時的最大瞬時速度變化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which the walls are printed.</source>
        <translation>列印牆時的最大瞬時速度變化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which top/bottom layers are printed.</source>
        <translation>列印頂部/底部層時的最大瞬時速度變化。</translation>
    </message>
    <message>
        <source>The maximum instantaneous velocity change with which travel moves are made.</source>
        <translation>空駛移動時的最大瞬時速度變化。</translation>
    </message>
    <message>
        <source>The print maximum instantaneous velocity change for the initial layer.</source>
        <translation>首層列印的最大瞬時速度變化。</translation>
    </message>
    <message>
        <source>Small features will be printed at this percentage of their normal print speed.</source>
        <translation>小特徵將以其正常列印速度的此百分比列印。</translation>
    </message>
    <message>
        <source>Small features on the first layer will be printed at this percentage of their normal print speed.</source>
        <translation>首層上的小特徵將以其正常列印速度的此百分比列印。</translation>
    </message>
    <message>
        <source>Feature outlines that are shorter than this length will be printed using Small Feature Speed.</source>
        <translation>短於此長度的特徵輪廓將使用小特徵速度列印。</translation>
    </message>
    <message>
        <source>Retract the filament when the nozzle is moving over a non-printed area.</source>
        <translation>噴嘴移動經過非列印區域時回抽耗材。</translation>
    </message>
    <message>
        <source>Retract the filament when the nozzle is moving to the next layer.</source>
        <translation>噴嘴移動到下一層時回抽耗材。</translation>
    </message>
    <message>
        <source>The length of material retracted during a retraction move.</source>
        <translation>回抽移動中回抽的材料長度。</translation>
    </message>
    <message>
        <source>The speed at which the filament is retracted and primed during a retraction move.</source>
        <translation>回抽移動中耗材回抽和裝填的速度。</translation>
    </message>
    <message>
        <source>The speed at which the filament is retracted during a retraction move.</source>
        <translation>回抽移動中耗材回抽的速度。</translation>
    </message>
    <message>
        <source>The speed at which the filament is primed during a retraction move.</source>
        <translation>回抽移動中耗材裝填的速度。</translation>
    </message>
    <message>
        <source>Some material can ooze away during a travel move, which can be compensated for here.</source>
        <translation>空駛移動時可能會有材料滲出，可以在這裡進行補償。</translation>
    </message>
    <message>
        <source>The minimum distance of travel needed for a retraction to happen at all.</source>
        <translation>觸發回抽所需的最小空駛距離。</translation>
    </message>
    <message>
        <source>This setting limits the number of retractions occurring within the minimum extrusion distance window.</source>
        <translation>此設定限制在最小擠出距離視窗內發生的回抽次數。</translation>
    </message>
    <message>
        <source>The window in which the maximum retraction count is enforced.</source>
        <translation>執行最大回抽次數限制的視窗。</translation>
    </message>
    <message>
        <source>The height difference when performing a Z Hop.</source>
        <translation>執行 Z 抬升時的高度差。</translation>
    </message>
    <message>
        <source>Whenever a retraction is done, the build plate is lowered to create clearance between the nozzle and the print.</source>
        <translation>每次回抽時降低平台，在噴嘴和列印件之間留出間隙。</translation>
    </message>
    <message>
        <source>Only perform a Z Hop when moving over printed parts which cannot be avoided by horizontal motion.</source>
        <translation>只在經過無法透過水平移動避開的已列印部分時執行 Z 抬升。</translation>
    </message>
    <message>
        <source>After the machine switched from one extruder to the other, the build plate is lowered to create clearance.</source>
        <translation>機器從一個擠出機切換到另一個後，降低平台以留出間隙。</translation>
    </message>
    <message>
        <source>Combing keeps the nozzle within already printed areas when traveling.</source>
        <translation>梳理使噴嘴在空駛時保持在已列印區域內。</translation>
    </message>
    <message>
        <source>When greater than zero, combing travel moves that are longer than this distance will use retraction.</source>
        <translation>大於零時，長於此距離的梳理空駛將使用回抽。</translation>
    </message>
    <message>
        <source>Always retract when moving to start an outer wall.</source>
        <translation>移動到外牆起點時始終回抽。</translation>
    </message>
    <message>
        <source>The nozzle avoids already printed parts when traveling.</source>
        <translation>噴嘴在空駛時避開已列印的部分。</translation>
    </message>
    <message>
        <source>The nozzle avoids already printed supports when traveling.</source>
        <translation>噴嘴在空駛時避開已列印的支撐。</translation>
    </message>
    <message>
        <source>The distance between the nozzle and already printed parts when avoiding during travel moves.</source>
        <translation>空駛避讓時噴嘴與已列印部分之間的距離。</translation>
    </message>
    <message>
        <source>Start each layer near a given point.</source>
        <translation>每層從給定點附近開始。</translation>
    </message>
    <message>
        <source>The X coordinate of the position near where to find the part to start printing each layer.</source>
        <translation>尋找每層開始列印部分的位置附近的 X 座標。</translation>
    </message>
    <message>
        <source>The Y coordinate of the position near where to find the part to start printing each layer.</source>
        <translation>尋找每層開始列印部分的位置附近的 Y 座標。</translation>
    </message>
    <message>
        <source>Whether to include nozzle wipe G-code between layers.</source>
        <translation>是否在層間加入噴嘴擦拭 G 碼。</translation>
    </message>
    <message>
        <source>The distance to move the head back and forth across the brush.</source>
        <translation>列印頭在刷子上來回移動的距離。</translation>
    </message>
    <message>
        <source>Number of times to move the nozzle across the brush.</source>
        <translation>噴嘴在刷子上移動的次數。</translation>
    </message>
    <message>
        <source>Enables the print cooling fans while printing.</source>
        <translation>列印時啟用列印冷卻風扇。</translation>
    </message>
    <message>
        <source>The speed at which the print cooling fans spin.</source>
        <translation>列印冷卻風扇的轉速。</translation>
    </message>
    <message>
        <source>The speed at which the fans spin before hitting the threshold.</source>
        <translation>達到閾值之前風扇的轉速。</translation>
    </message>
    <message>
        <source>The speed at which the fans spin on the minimum layer time.</source>
        <translation>最短單層時間時風扇的轉速。</translation>
    </message>
    <message>
        <source>The layer time which sets the threshold between regular fan speed and maximum fan speed.</source>
        <translation>決定常規風扇速度與最大風扇速度之間閾值的單層時間。</translation>
    </message>
    <message>
        <source>The speed at which the fans spin at the start of the print.</source>
        <translation>列印開始時風扇的轉速。</translation>
    </message>
    <message>
        <source>The height at which the fans spin on regular fan speed.</source>
        <translation>風扇以常規速度運轉的高度。</translation>
    </message>
    <message>
        <source>The layer at which the fans spin on regular fan speed.</source>
        <translation>風扇以常規速度運轉的層。</translation>
    </message>
    <message>
        <source>The minimum time spent in a layer.</source>
        <translation>在一層上花費的最短時間。</translation>
    </message>
    <message>
        <source>The minimum print speed, despite slowing down due to the minimum layer time.</source>
        <translation>最低列印速度，即使因最短單層時間而減速也不低於此值。</translation>
    </message>
    <message>
        <source>When the minimum speed is hit because of minimum layer time, lift the head away from the print.</source>
        <translation>因最短單層時間達到最低速度時，將列印頭從列印件上抬起。</translation>
    </message>
    <message>
        <source>Lower the printing temperature on very small layers.</source>
        <translation>在非常小的層上降低列印溫度。</translation>
    </message>
    <message>
        <source>Printing temperature used for layers whose layer time is under the minimum layer time.</source>
        <translation>單層時間低於最短單層時間的層所使用的列印溫度。</translation>
    </message>
    <message>
        <source>Use a separate fan speed while printing bridges.</source>
        <translation>列印橋接時使用單獨的風扇速度。</translation>
    </message>
    <message>
        <source>Percentage fan speed to use when printing bridge walls and skin.</source>
        <translation>列印橋接牆和表層時使用的風扇速度百分比。</translation>
    </message>
    <message>
        <source>The fan speed used while printing steep overhangs.</source>
        <translation>列印陡峭懸垂時使用的風扇速度。</translation>
    </message>
    <message>
        <source>Overhangs steeper than this angle are printed with the overhang fan speed.</source>
        <translation>比此角度更陡的懸垂以懸垂風扇速度列印。</translation>
    </message>
    <message>
        <source>The number of the print cooling fan used for this extruder.</source>
        <translation>此擠出機使用的列印冷卻風扇編號。</translation>
    </message>
    <message>
        <source>Run the fan at full speed for a moment before lowering it to the wanted speed.</source>
        <translation>先讓風扇全速運轉片刻，再降低到所需速度。</translation>
    </message>
    <message>
        <source>How long the fan runs at full speed at a kick-start.</source>
        <translation>啟動加速時風扇全速運轉的時長。</translation>
    </message>
    <message>
        <source>Generate structures to support parts of the model which have overhangs.</source>
        <translation>為模型中有懸垂的部分生成支撐結構。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the support.</source>
        <translation>用於列印支撐的擠出機組。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the infill of the support.</source>
        <translation>用於列印支撐填充的擠出機組。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the first layer of support infill; not overridden uses the support extruder.</source>
        <translation>用於列印首層支撐填充的擠出機組；未覆蓋時使用支撐擠出機。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the roofs and floors of the support.</source>
        <translation>用於列印支撐頂板和底板的擠出機組。</translation>
    </message>
    <message>
        <source>Chooses between the techniques available to generate support.</source>
        <translation>在可用的支撐生成方式之間選擇。</translation>
    </message>
    <message>
        <source>Adjusts the placement of the support structures.</source>
        <translation>調整支撐結構的放置位置。</translation>
    </message>
    <message>
        <source>The minimum angle of overhangs for which support is added.</source>
        <translation>新增支撐的懸垂最小角度。</translation>
    </message>
    <message>
        <source>The pattern of the support structures of the print.</source>
        <translation>列印中支撐結構的圖案。</translation>
    </message>
    <message>
        <source>The number of walls with which to surround support infill.</source>
        <translation>包圍支撐填充的牆數。</translation>
    </message>
    <message>
        <source>Connect the ends of the support lines together.</source>
        <translation>將支撐線的端點連接在一起。</translation>
    </message>
    <message>
        <source>Connect the ZigZags. This will increase the strength of the zig zag support structure.</source>
        <translation>連接鋸齒線。這會提高鋸齒支撐結構的強度。</translation>
    </message>
    <message>
        <source>Adjusts the density of the support structure.</source>
        <translation>調整支撐結構的密度。</translation>
    </message>
    <message>
        <source>Distance between the printed support structure lines.</source>
        <translation>列印的支撐結構線之間的距離。</translation>
    </message>
    <message>
        <source>A list of integer line directions to use for the support infill.</source>
        <translation>用於支撐填充的整數走線方向列表。</translation>
    </message>
    <message>
        <source>Distance from the top/bottom of the support structure to the print.</source>
        <translation>支撐結構頂部/底部到列印件的距離。</translation>
    </message>
    <message>
        <source>Distance from the top of the support to the print.</source>
        <translation>支撐頂部到列印件的距離。</translation>
    </message>
    <message>
        <source>Distance from the print to the bottom of the support.</source>
        <translation>列印件到支撐底部的距離。</translation>
    </message>
    <message>
        <source>Distance of the support structure from the print in the X/Y directions.</source>
        <translation>支撐結構在 X/Y 方向上與列印件的距離。</translation>
    </message>
    <message>
        <source>Whether the Support X/Y Distance overrides the Support Z Distance or vice versa.</source>
        <translation>支撐 X/Y 距離是否優先於支撐 Z 距離，或者相反。</translation>
    </message>
    <message>
        <source>Distance of the support structure from the overhang in the X/Y directions.</source>
        <translation>支撐結構在 X/Y 方向上與懸垂的距離。</translation>
    </message>
    <message>
        <source>The height of the steps of the stair-like bottom of support resting on the model.</source>
        <translation>支撐落在模型上時階梯狀底部的臺階高度。</translation>
    </message>
    <message>
        <source>The maximum distance between support structures in the X/Y directions.</source>
        <translation>支撐結構在 X/Y 方向上的最大間距。</translation>
    </message>
    <message>
        <source>Amount of offset applied to all support polygons in each layer.</source>
        <translation>應用於每層所有支撐多邊形的偏移量。</translation>
    </message>
    <message>
        <source>The thickness per layer of support infill material.</source>
        <translation>每層支撐填充材料的厚度。</translation>
    </message>
    <message>
        <source>Number of times to reduce the support infill density by half when getting further below top surfaces.</source>
        <translation>在頂面以下越深處，將支撐填充密度減半的次數。</translation>
    </message>
    <message>
        <source>Minimum area size for support polygons. Polygons which have an area smaller than this value will not be generated.</source>
        <translation>支撐多邊形的最小面積。面積小於此值的多邊形將不會生成。</translation>
    </message>
    <message>
        <source>Generate a dense interface between the model and the support.</source>
        <translation>在模型和支撐之間生成緻密的接觸面。</translation>
    </message>
    <message>
        <source>Generate a dense slab of material between the top of support and the model.</source>
        <translation>在支撐頂部和模型之間生成緻密的材料板。</translation>
    </message>
    <message>
        <source>Generate a dense slab of material between the bottom of the support and the model.</source>
        <translation>在支撐底部和模型之間生成緻密的材料板。</translation>
    </message>
    <message>
        <source>The thickness of the interface of the support where it touches with the model on the bottom or the top.</source>
        <translation>支撐在底部或頂部與模型接觸處的接觸面厚度。</translation>
    </message>
    <message>
        <source>Adjusts the density of the roofs and floors of the support structure.</source>
        <translation>調整支撐結構頂板和底板的密度。</translation>
    </message>
    <message>
        <source>The pattern with which the interface of the support with the model is printed.</source>
        <translation>列印支撐與模型接觸面所使用的圖案。</translation>
    </message>
    <message>
        <source>Minimum area size for support interface polygons.</source>
        <translation>支撐接觸面多邊形的最小面積。</translation>
    </message>
    <message>
        <source>Use specialized towers to support tiny overhang areas.</source>
        <translation>使用專門的塔來支撐微小的懸垂區域。</translation>
    </message>
    <message>
        <source>The diameter of a special tower.</source>
        <translation>專用塔的直徑。</translation>
    </message>
    <message>
        <source>Maximum diameter in the X/Y directions of a small area which is to be supported by a specialized support tower.</source>
        <translation>需要由專用支撐塔支撐的小區域在 X/Y 方向上的最大直徑。</translation>
    </message>
    <message>
        <source>The angle of a rooftop of a tower.</source>
        <translation>塔頂的角度。</translation>
    </message>
    <message>
        <source>Make support everywhere below the support mesh, so that there's no overhang in the support mesh.</source>
        <translation>在支撐網格下方所有位置生成支撐，使支撐網格中沒有懸垂。</translation>
    </message>
    <message>
        <source>The angle of the branches.</source>
        <translation>分支的角度。</translation>
    </message>
    <message>
        <source>The diameter of the thinnest branches of tree support.</source>
        <translation>樹狀支撐最細分支的直徑。</translation>
    </message>
    <message>
        <source>The diameter of the top of the tip of the branches of tree support.</source>
        <translation>樹狀支撐分支末端頂部的直徑。</translation>
    </message>
    <message>
        <source>The diameter of the widest branches of tree support.</source>
        <translation>樹狀支撐最粗分支的直徑。</translation>
    </message>
    <message>
        <source>The angle of the branches' diameter as they gradually become thicker towards the bottom.</source>
        <translation>分支直徑向底部逐漸變粗的角度。</translation>
    </message>
    <message>
        <source>Resolution to compute collisions with to avoid hitting the model.</source>
        <translation>為避免碰到模型而計算碰撞所用的解析度。</translation>
    </message>
    <message>
        <source>The angle of the tilt of conical support.</source>
        <translation>錐形支撐的傾斜角度。</translation>
    </message>
    <message>
        <source>Make support areas smaller at the bottom than at the overhang.</source>
        <translation>使支撐區域在底部比在懸垂處更小。</translation>
    </message>
    <message>
        <source>The width of the brim to print underneath the support.</source>
        <translation>在支撐下方列印的邊沿寬度。</translation>
    </message>
    <message>
        <source>Generate a brim within the support infill regions of the first layer.</source>
        <translation>在首層的支撐填充區域內生成邊沿。</translation>
    </message>
    <message>
        <source>When enabled, the print cooling fan speed is altered for the skin regions immediately above the support.</source>
        <translation>啟用後，會改變支撐正上方表層區域的列印冷卻風扇速度。</translation>
    </message>
    <message>
        <source>Percentage fan speed to use when printing the skin regions immediately above the support.</source>
        <translation>列印支撐正上方表層區域時使用的風扇速度百分比。</translation>
    </message>
    <message>
        <source>The extruder train to use for printing the skirt/brim/raft.</source>
        <translation>用於列印裙邊/邊沿/底座的擠出機組。</translation>
    </message>
    <message>
        <source>Different options that help to improve both priming your extrusion and adhesion to the build plate.</source>
        <translation>幫助改善擠出裝填和平台附著的不同選項。</translation>
    </message>
    <message>
        <source>Whether to prime the filament with a blob before printing.</source>
        <translation>列印前是否用料滴裝填耗材。</translation>
    </message>
    <message>
        <source>Multiple skirt lines help to prime your extrusion better for small models.</source>
        <translation>多條裙邊線有助於小模型更好地裝填擠出。</translation>
    </message>
    <message>
        <source>The horizontal distance between the skirt and the first layer of the print.</source>
        <translation>裙邊與列印件首層之間的水平距離。</translation>
    </message>
    <message>
        <source>The minimum length of the skirt or brim.</source>
        <translation>裙邊或邊沿的最小長度。</translation>
    </message>
    <message>
        <source>The distance from the model to the outermost brim line.</source>
        <translation>模型到最外層邊沿線的距離。</translation>
    </message>
    <message>
        <source>The number of lines used for a brim.</source>
        <translation>邊沿使用的線數。</translation>
    </message>
    <message>
        <source>The horizontal distance between the first brim line and the outline of the first layer of the print.</source>
        <translation>第一條邊沿線與列印件首層輪廓之間的水平距離。</translation>
    </message>
    <message>
        <source>Enforce brim to be printed around the model even if that space would otherwise be occupied by support.</source>
        <translation>即使該空間本應被支撐佔用，也強制在模型周圍列印邊沿。</translation>
    </message>
    <message>
        <source>Only print the brim on the outside of the model.</source>
        <translation>只在模型外側列印邊沿。</translation>
    </message>
    <message>
        <source>If the raft is enabled, this is the extra raft area around the model which is also given a raft.</source>
        <translation>啟用底座時，模型周圍同樣生成底座的額外區域。</translation>
    </message>
    <message>
        <source>This setting controls how much inner corners in the raft outline are rounded.</source>
        <translation>此設定控制底座輪廓內角的圓滑程度。</translation>
    </message>
    <message>
        <source>The gap between the final raft layer and the first layer of the model.</source>
        <translation>最後一層底座與模型首層之間的間隙。</translation>
    </message>
    <message>
        <source>Make the first and second layer of the model overlap in the Z direction to compensate for the filament lost in the airgap.</source>
        <translation>使模型第一層和第二層在 Z 方向上重疊，以補償空隙中損失的耗材。</translation>
    </message>
    <message>
        <source>The number of top layers on top of the 2nd raft layer.</source>
        <translation>第二層底座之上的頂層數。</translation>
    </message>
    <message>
        <source>Layer thickness of the top raft layers.</source>
        <translation>底座頂層的層厚。</translation>
    </message>
    <message>
        <source>Width of the lines in the top surface of the raft.</source>
        <translation>底座頂面的線寬。</translation>
    </message>
    <message>
        <source>Layer thickness of the middle raft layer.</source>
        <translation>底座中間層的層厚。</translation>
    </message>
    <message>
        <source>Width of the lines in the middle raft layer.</source>
        <translation>底座中間層的線寬。</translation>
    </message>
    <message>
        <source>Layer thickness of the base raft layer.</source>
        <translation>底座基礎層的層厚。</translation>
    </message>
    <message>
        <source>Width of the lines in the base raft layer.</source>
        <translation>底座基礎層的線寬。</translation>
    </message>
    <message>
        <source>The speed at which the raft is printed.</source>
        <translation>列印底座的速度。</translation>
    </message>
    <message>
        <source>The fan speed for the raft.</source>
        <translation>底座的風扇速度。</translation>
    </message>
    <message>
        <source>Print a tower next to the print which serves to prime the material after each nozzle switch.</source>
        <translation>在列印件旁邊列印一座塔，用於每次切換噴嘴後裝填材料。</translation>
    </message>
    <message>
        <source>The width of the prime tower.</source>
        <translation>擦料塔的寬度。</translation>
    </message>
    <message>
        <source>The minimum volume for each layer of the prime tower in order to purge enough material.</source>
        <translation>擦料塔每層的最小體積，以便清除足夠的材料。</translation>
    </message>
    <message>
        <source>The x coordinate of the position of the prime tower.</source>
        <translation>擦料塔位置的 X 座標。</translation>
    </message>
    <message>
        <source>The y coordinate of the position of the prime tower.</source>
        <translation>擦料塔位置的 Y 座標。</translation>
    </message>
    <message>
        <source>After printing the prime tower with one nozzle, wipe the oozed material from the other nozzle off on the prime tower.</source>
        <translation>用一個噴嘴列印擦料塔後，在擦料塔上擦去另一個噴嘴滲出的材料。</translation>
    </message>
    <message>
        <source>Prime-towers might need the extra adhesion afforded by a brim even if the model doesn't.</source>
        <translation>即使模型不需要，擦料塔也可能需要邊沿提供的額外附著力。</translation>
    </message>
    <message>
        <source>Enable exterior ooze shield. This will create a shell around the model which is likely to wipe a second nozzle.</source>
        <translation>啟用外部防漏罩。這會在模型周圍生成一層外殼，可擦拭第二個噴嘴。</translation>
    </message>
    <message>
        <source>The maximum angle a part in the ooze shield will have.</source>
        <translation>防漏罩中部件的最大角度。</translation>
    </message>
    <message>
        <source>Distance of the ooze shield from the print, in the X/Y directions.</source>
        <translation>防漏罩在 X/Y 方向上與列印件的距離。</translation>
    </message>
    <message>
        <source>The amount of retraction when switching extruders.</source>
        <translation>切換擠出機時的回抽量。</translation>
    </message>
    <message>
        <source>The speed at which the filament is retracted during a nozzle switch retract.</source>
        <translation>噴嘴切換回抽時耗材回抽的速度。</translation>
    </message>
    <message>
        <source>Extra material to prime after nozzle switching.</source>
        <translation>切換噴嘴後額外裝填的材料。</translation>
    </message>
    <message>
        <source>Ignore the internal geometry arising from overlapping volumes within a mesh and print the volumes as one.</source>
        <translation>忽略網格內重疊體積產生的內部幾何形狀，將這些體積作為一個整體列印。</translation>
    </message>
    <message>
        <source>Remove the holes in each layer and keep only the outside shape.</source>
        <translation>移除每層中的孔洞，只保留外部形狀。</translation>
    </message>
    <message>
        <source>Extensive stitching tries to stitch up open holes in the mesh by closing the hole with touching polygons.</source>
        <translation>廣泛縫合會嘗試用相接的多邊形封閉網格中的開放孔洞。</translation>
    </message>
    <message>
        <source>Normally the slicer tries to stitch up small holes in the mesh and remove parts of a layer with big holes.</source>
        <translation>通常切片軟體會嘗試縫合網格中的小孔，並移除層中有大孔的部分。</translation>
    </message>
    <message>
        <source>Make meshes which are touching each other overlap a bit.</source>
        <translation>使相互接觸的網格稍微重疊。</translation>
    </message>
    <message>
        <source>Remove areas where multiple meshes are overlapping with each other.</source>
        <translation>移除多個網格相互重疊的區域。</translation>
    </message>
    <message>
        <source>Switch to which mesh intersecting volumes will belong with every layer.</source>
        <translation>每層切換網格相交體積所屬的網格。</translation>
    </message>
    <message>
        <source>Remove empty layers beneath the first printed layer if they are present.</source>
        <translation>如果首個列印層下方存在空白層，則將其移除。</translation>
    </message>
    <message>
        <source>The minimum size of a line segment after slicing.</source>
        <translation>切片後線段的最小尺寸。</translation>
    </message>
    <message>
        <source>The minimum size of a travel line segment after slicing.</source>
        <translation>切片後空駛線段的最小尺寸。</translation>
    </message>
    <message>
        <source>The maximum deviation allowed when reducing the resolution for the Maximum Resolution setting.</source>
        <translation>為「最大解析度」設定降低解析度時允許的最大偏差。</translation>
    </message>
    <message>
        <source>The maximum extrusion area deviation allowed when removing intermediate points from a straight line.</source>
        <translation>從直線中移除中間點時允許的最大擠出面積偏差。</translation>
    </message>
    <message>
        <source>Whether to print all models one layer at a time or to wait for one model to finish before moving on to the next.</source>
        <translation>是一層一層地同時列印所有模型，還是等一個模型完成後再列印下一個。</translation>
    </message>
    <message>
        <source>Use this mesh to modify the infill of other meshes with which it overlaps.</source>
        <translation>使用此網格修改與其重疊的其他網格的填充。</translation>
    </message>
    <message>
        <source>Determines the priority of this mesh when considering overlapping volumes.</source>
        <translation>決定在考慮重疊體積時此網格的優先順序。</translation>
    </message>
    <message>
        <source>Limit the volume of this mesh to within other meshes.</source>
        <translation>將此網格的體積限制在其他網格之內。</translation>
    </message>
    <message>
        <source>Print models as a mold, which can be cast in order to get a model which resembles the models on the build plate.</source>
        <translation>將模型列印為模具，澆鑄後可得到與平台上模型相似的模型。</translation>
    </message>
    <message>
        <source>The minimal distance between the outside of the mold and the outside of the model.</source>
        <translation>模具外側與模型外側之間的最小距離。</translation>
    </message>
    <message>
        <source>The height above horizontal parts in your model which to print mold.</source>
        <translation>在模型水平部分之上列印模具的高度。</translation>
    </message>
    <message>
        <source>The angle of overhang of the outer walls created for the mold.</source>
        <translation>為模具生成的外牆的懸垂角度。</translation>
    </message>
    <message>
        <source>Use this mesh to specify support areas.</source>
        <translation>使用此網格指定支撐區域。</translation>
    </message>
    <message>
        <source>Use this mesh to specify where no part of the model should be detected as overhang.</source>
        <translation>使用此網格指定模型中不應被檢測為懸垂的部分。</translation>
    </message>
    <message>
        <source>Treat the model as a surface only, a volume, or volumes with loose surfaces.</source>
        <translation>將模型視為僅表面、體積，或帶有鬆散表面的體積。</translation>
    </message>
    <message>
        <source>Spiralize smooths out the Z move of the outer edge. This is also called Vase Mode.</source>
        <translation>螺旋化會平滑外邊緣的 Z 移動。這也稱為花瓶模式。</translation>
    </message>
    <message>
        <source>Smooth the spiralized contours to reduce the visibility of the Z seam.</source>
        <translation>平滑螺旋化的輪廓，以降低 Z 縫的可見度。</translation>
    </message>
    <message>
        <source>Use relative extrusion rather than absolute extrusion.</source>
        <translation>使用相對擠出而非絕對擠出。</translation>
    </message>
    <message>
        <source>A text appended to the job name of every exported G-code file.</source>
        <translation>附加到每個匯出的 G 碼檔案任務名稱後的文字。</translation>
    </message>
    <message>
        <source>Generate a tree-like support with branches that support your print.</source>
        <translation>生成帶有分支的樹狀支撐來支撐列印件。</translation>
    </message>
    <message>
        <source>Enable control of how the model surface is sliced.</source>
        <translation>啟用對模型表面切片方式的控制。</translation>
    </message>
    <message>
        <source>Vertical tolerance in the sliced layers.</source>
        <translation>切片層中的垂直公差。</translation>
    </message>
    <message>
        <source>Width of a single line of the areas at the top of the print.</source>
        <translation>列印件頂部區域單條線的寬度。</translation>
    </message>
    <message>
        <source>The number of top most skin layers.</source>
        <translation>最頂部表層的層數。</translation>
    </message>
    <message>
        <source>The pattern of the top most layers.</source>
        <translation>最頂部幾層的圖案。</translation>
    </message>
    <message>
        <source>This will create a wall around the model, which traps (hot) air and shields against exterior airflow.</source>
        <translation>這會在模型周圍生成一道牆，留住（熱）空氣並阻擋外部氣流。</translation>
    </message>
    <message>
        <source>Distance of the draft shield from the print, in the X/Y directions.</source>
        <translation>防風罩在 X/Y 方向上與列印件的距離。</translation>
    </message>
    <message>
        <source>Set the height of the draft shield.</source>
        <translation>設定防風罩的高度。</translation>
    </message>
    <message>
        <source>Height limitation of the draft shield.</source>
        <translation>防風罩的高度限制。</translation>
    </message>
    <message>
        <source>Change the geometry of the printed model such that minimal support is required.</source>
        <translation>改變列印模型的幾何形狀，使所需的支撐最少。</translation>
    </message>
    <message>
        <source>The maximum angle of overhangs after they have been made printable.</source>
        <translation>懸垂變為可列印後的最大角度。</translation>
    </message>
    <message>
        <source>The maximum area of a hole in the base of the model before it's removed by Make Overhang Printable.</source>
        <translation>在被「使懸垂可列印」移除之前，模型底部孔洞的最大面積。</translation>
    </message>
    <message>
        <source>Coasting replaces the last part of an extrusion path with a travel path.</source>
        <translation>滑行會用空駛路徑替換擠出路徑的最後一段。</translation>
    </message>
    <message>
        <source>The volume otherwise oozed. This value should generally be close to the nozzle diameter cubed.</source>
        <translation>原本會滲出的體積。此值通常應接近噴嘴直徑的立方。</translation>
    </message>
    <message>
        <source>The smallest volume an extrusion path should have before allowing coasting.</source>
        <translation>允許滑行之前擠出路徑應有的最小體積。</translation>
    </message>
    <message>
        <source>The speed by which to move during coasting, relative to the speed of the extrusion path.</source>
        <translation>滑行時的移動速度，相對於擠出路徑的速度。</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a rough and fuzzy look.</source>
        <translation>列印外牆時隨機抖動，使表面呈現粗糙的絨毛質感。</translation>
    </message>
    <message>
        <source>Jitter only the parts' outlines and not the parts' holes.</source>
        <translation>只抖動部件的輪廓，不抖動部件的孔洞。</translation>
    </message>
    <message>
        <source>The width within which to jitter.</source>
        <translation>抖動的寬度範圍。</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.</source>
        <translation>在每條線段上引入的隨機點之間的平均距離。</translation>
    </message>
    <message>
        <source>Detect bridges and modify print speed, flow and fan settings while bridges are printed.</source>
        <translation>檢測橋接，並在列印橋接時修改列印速度、流量和風扇設定。</translation>
    </message>
    <message>
        <source>Unsupported walls shorter than this will be printed using the normal wall settings.</source>
        <translation>短於此長度的無支撐牆將使用普通牆設定列印。</translation>
    </message>
    <message>
        <source>If a skin region is supported for less than this percentage of its area, print it using the bridge settings.</source>
        <translation>如果表層區域被支撐的面積少於此百分比，則使用橋接設定列印。</translation>
    </message>
    <message>
        <source>The speed at which the bridge walls are printed.</source>
        <translation>列印橋接牆的速度。</translation>
    </message>
    <message>
        <source>When printing bridge walls, the amount of material extruded is multiplied by this value.</source>
        <translation>列印橋接牆時，擠出的材料量乘以此值。</translation>
    </message>
    <message>
        <source>The speed at which bridge skin regions are printed.</source>
        <translation>列印橋接表層區域的速度。</translation>
    </message>
    <message>
        <source>When printing bridge skin regions, the amount of material extruded is multiplied by this value.</source>
        <translation>列印橋接表層區域時，擠出的材料量乘以此值。</translation>
    </message>
    <message>
        <source>The density of the bridge skin layer.</source>
        <translation>橋接表層的密度。</translation>
    </message>
    <message>
        <source>Print overhanging walls at a reduced speed.</source>
        <translation>以較低的速度列印懸垂牆。</translation>
    </message>
    <message>
        <source>Walls that overhang more than this angle will be printed using overhanging wall settings.</source>
        <translation>懸垂超過此角度的牆將使用懸垂牆設定列印。</translation>
    </message>
    <message>
        <source>Overhanging walls will be printed at this percentage of their normal print speed.</source>
        <translation>懸垂牆將以其正常列印速度的此百分比列印。</translation>
    </message>
    <message>
        <source>Polygons in sliced layers that have a circumference smaller than this amount will be filtered out.</source>
        <translation>切片層中周長小於此值的多邊形將被過濾掉。</translation>
    </message>
    <message>
        <source>Compensate the flow rate for the pressure in the nozzle.</source>
        <translation>根據噴嘴中的壓力補償流量。</translation>
    </message>
    <message>
        <source>The maximum distance in mm to move the filament to compensate for changes in flow rate.</source>
        <translation>為補償流量變化而移動耗材的最大距離（mm）。</translation>
    </message>
    <message>
        <source>How far to move the filament in order to compensate for changes in flow rate, as a percentage.</source>
        <translation>為補償流量變化而移動耗材的距離，以百分比表示。</translation>
    </message>
    <message>
        <source>Print only the outside surface with a sparse webbed structure, printing 'in thin air'.</source>
        <translation>只用稀疏的網狀結構列印外表面，「在空中」列印。</translation>
    </message>
    <message>
        <source>The height of the upward and diagonally downward lines between two horizontal parts.</source>
        <translation>兩個水平部分之間向上和斜向下線條的高度。</translation>
    </message>
    <message>
        <source>Speed at which the nozzle moves when extruding material.</source>
        <translation>擠出材料時噴嘴的移動速度。</translation>
    </message>
    <message>
        <source>Skip some support line connections to make the support structure easier to break away.</source>
        <translation>跳過部分支撐線連接，使支撐結構更容易拆除。</translation>
    </message>
    <message>
        <source>Skip one in every N connection lines to make the support structure easier to break away.</source>
        <translation>每 N 條連接線跳過一條，使支撐結構更容易拆除。</translation>
    </message>
    <message>
        <source>Emit a pressure advance command for the print's material at the start of the print.</source>
        <translation>在列印開始時為列印材料發出壓力提前命令。</translation>
    </message>
    <message>
        <source>The pressure advance factor written to the G-code.</source>
        <translation>寫入 G 碼的壓力提前係數。</translation>
    </message>
    <message>
        <source>Blend the start and end of each outer wall loop over a length instead of a point.</source>
        <translation>在一段長度而非一個點上混合每圈外牆的起點和終點。</translation>
    </message>
    <message>
        <source>The length over which the scarf joint blends.</source>
        <translation>斜接縫混合的長度。</translation>
    </message>
    <message>
        <source>The number of steps in which the height of the scarf joint changes.</source>
        <translation>斜接縫高度變化的步數。</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Elliptic</source>
        <translation>橢圓</translation>
    </message>
    <message>
        <source>Marlin</source>
        <translation>Marlin</translation>
    </message>
    <message>
        <source>Marlin (Volumetric)</source>
        <translation>Marlin（體積）</translation>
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
        <translation>由內向外</translation>
    </message>
    <message>
        <source>Outside To Inside</source>
        <translation>由外向內</translation>
    </message>
    <message>
        <source>User Specified</source>
        <translation>使用者指定</translation>
    </message>
    <message>
        <source>Shortest</source>
        <translation>最短</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>Sharpest Corner</source>
        <translation>最尖角</translation>
    </message>
    <message>
        <source>Back Left</source>
        <translation>左後</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back Right</source>
        <translation>右後</translation>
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
        <translation>無</translation>
    </message>
    <message>
        <source>Hide Seam</source>
        <translation>隱藏接縫</translation>
    </message>
    <message>
        <source>Expose Seam</source>
        <translation>暴露接縫</translation>
    </message>
    <message>
        <source>Hide or Expose Seam</source>
        <translation>隱藏或暴露接縫</translation>
    </message>
    <message>
        <source>Smart Hiding</source>
        <translation>智慧隱藏</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心</translation>
    </message>
    <message>
        <source>Zig Zag</source>
        <translation>鋸齒</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Tri-Hexagon</source>
        <translation>三六邊形</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>立方體</translation>
    </message>
    <message>
        <source>Cubic Subdivision</source>
        <translation>立方體細分</translation>
    </message>
    <message>
        <source>Octet</source>
        <translation>八面體</translation>
    </message>
    <message>
        <source>Quarter Cubic</source>
        <translation>四分之一立方體</translation>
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
        <translation>螺旋二十四面體</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>閃電</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Not in Skin</source>
        <translation>不在表層中</translation>
    </message>
    <message>
        <source>Within Infill</source>
        <translation>在填充內</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>樹狀</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>接觸平台</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>所有位置</translation>
    </message>
    <message>
        <source>X/Y overrides Z</source>
        <translation>X/Y 優先於 Z</translation>
    </message>
    <message>
        <source>Z overrides X/Y</source>
        <translation>Z 優先於 X/Y</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>裙邊</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>邊沿</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>All at Once</source>
        <translation>同時列印</translation>
    </message>
    <message>
        <source>One at a Time</source>
        <translation>逐個列印</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>絕對</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>相對</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中間</translation>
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
        <translation>切片完成：%1 層，%2</translation>
    </message>
    <message>
        <source>Unknown work mode: %1</source>
        <translation>未知工作模式：%1</translation>
    </message>
    <message>
        <source>Unknown theme: %1</source>
        <translation>未知主題：%1</translation>
    </message>
    <message>
        <source>No G-code to export: slice the models first</source>
        <translation>沒有可匯出的 G-code：請先切片模型</translation>
    </message>
    <message>
        <source>G-code exported to %1</source>
        <translation>G-code 已匯出到 %1</translation>
    </message>
    <message>
        <source>No G-code to upload: slice the models first</source>
        <translation>沒有可上傳的 G 碼：請先切片模型</translation>
    </message>
    <message>
        <source>Uploading G-code to Plyvo Cloud ...</source>
        <translation>正在將 G-code 上傳到 Plyvo 雲端……</translation>
    </message>
    <message>
        <source>Unknown language: %1</source>
        <translation>未知語言：%1</translation>
    </message>
    <message>
        <source>%1: done</source>
        <translation>%1：完成</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>未選擇模型</translation>
    </message>
    <message>
        <source>Unknown command action "%1" (%2)</source>
        <translation>未知的指令操作「%1」（%2）</translation>
    </message>
    <message>
        <source>%1: %2 models</source>
        <translation>%1：%2 個模型</translation>
    </message>
    <message>
        <source>View: %1</source>
        <translation>檢視：%1</translation>
    </message>
    <message>
        <source>Log folder: %1</source>
        <translation>日誌資料夾：%1</translation>
    </message>
</context>
<context>
    <name>HostSplit</name>
    <message>
        <source>No model is selected</source>
        <translation>未選擇模型</translation>
    </message>
    <message>
        <source>The cutting plane does not cross the selected model</source>
        <translation>切割平面未穿過所選模型</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) split</source>
        <translation>
            <numerusform>已分割 %n 個模型</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HostSupport</name>
    <message>
        <source>Support grid "%1" refused</source>
        <translation>支撐網格「%1」被拒絕</translation>
    </message>
    <message>
        <source>Support angle "%1" refused: 0 to 90°</source>
        <translation>支撐角度「%1」被拒絕：應為 0 到 90°</translation>
    </message>
    <message>
        <source>%1 supports generated</source>
        <translation>已產生 %1 個支撐</translation>
    </message>
</context>
<context>
    <name>HubTriggers</name>
    <message>
        <source>Remove all models and their supports from the build plate?</source>
        <translation>從平台上移除所有模型及其支撐？</translation>
    </message>
    <message>
        <source>The temporary project was opened</source>
        <translation>已開啟臨時專案</translation>
    </message>
</context>
<context>
    <name>ImageButton_ToolTip</name>
    <message>
        <source>Home all axes</source>
        <translation>所有軸歸零</translation>
    </message>
</context>
<context>
    <name>ImageImport</name>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>無法讀取圖片：%1</translation>
    </message>
    <message>
        <source>Choose a picture first</source>
        <translation>請先選擇一張圖片</translation>
    </message>
    <message>
        <source>No relief could be made of this picture</source>
        <translation>無法用這張圖片產生浮雕</translation>
    </message>
    <message>
        <source>Relief added: %1 x %2 mm, %3 mm high</source>
        <translation>已新增浮雕：%1 x %2 公釐，高 %3 公釐</translation>
    </message>
</context>
<context>
    <name>ImageImportHost</name>
    <message>
        <source>The relief dialog is not available</source>
        <translation>浮雕對話框無法使用</translation>
    </message>
    <message>
        <source>Choose a picture for the relief</source>
        <translation>選擇浮雕圖片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>圖片 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>ImportImageDlg</name>
    <message>
        <source>Image Config</source>
        <translation>圖片設定</translation>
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
        <translation>寬度(mm)</translation>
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
        <translation>顏色模式</translation>
    </message>
    <message>
        <source>Smothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Input 0-18</source>
        <translation>輸入 0-18</translation>
    </message>
    <message>
        <source>Please make sure the input is not empty !!</source>
        <translation>請確保輸入不為空！！</translation>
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
        <translation>型號：</translation>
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
        <translation> 模型無效</translation>
    </message>
</context>
<context>
    <name>InfoPanelMulit</name>
    <message>
        <source> Model(s) Invalid</source>
        <translation> 模型無效</translation>
    </message>
    <message>
        <source>Total Triangles:</source>
        <translation>三角面總數：</translation>
    </message>
    <message>
        <source>Total Vertices:</source>
        <translation>頂點總數：</translation>
    </message>
    <message>
        <source>Illegal Edge:</source>
        <translation>非法邊：</translation>
    </message>
    <message>
        <source>Illegal Normal:</source>
        <translation>非法法線：</translation>
    </message>
    <message>
        <source>Hole num:</source>
        <translation>孔洞數：</translation>
    </message>
    <message>
        <source>Self_intersections num:</source>
        <translation>自相交數：</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
    </message>
</context>
<context>
    <name>InfoPanelRepair</name>
    <message>
        <source>Model:</source>
        <translation>型號：</translation>
    </message>
    <message>
        <source>Bounding Box:</source>
        <translation>包圍盒：</translation>
    </message>
    <message>
        <source>Total Triangles:</source>
        <translation>三角面總數：</translation>
    </message>
    <message>
        <source>Total Vertices:</source>
        <translation>頂點總數：</translation>
    </message>
    <message>
        <source>Illegal Edge:</source>
        <translation>非法邊：</translation>
    </message>
    <message>
        <source>Illegal Normal:</source>
        <translation>非法法線：</translation>
    </message>
    <message>
        <source>Hole num:</source>
        <translation>孔洞數：</translation>
    </message>
    <message>
        <source>Self_intersections num:</source>
        <translation>自相交數：</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>修復</translation>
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
        <translation>體積：</translation>
    </message>
    <message>
        <source>Total Triangles:</source>
        <translation>三角面總數：</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名稱：</translation>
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
    <name>LaserFontSettings</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Please input text</source>
        <translation>請輸入文字</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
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
        <translation>線條灰度</translation>
    </message>
    <message>
        <source>Jitter Gray</source>
        <translation>抖動灰度</translation>
    </message>
    <message>
        <source>Vector</source>
        <translation>向量</translation>
    </message>
    <message>
        <source>Original Image Show</source>
        <translation>原圖顯示</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Flip Model</source>
        <translation>翻轉模型</translation>
    </message>
    <message>
        <source>No Flip</source>
        <translation>不翻轉</translation>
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
        <translation>同時</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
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
        <translation>物件清單</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>刪除物件</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>參數</translation>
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
        <translation>工作參數</translation>
    </message>
    <message>
        <source>Power Rate</source>
        <translation>功率</translation>
    </message>
    <message>
        <source>Run Count</source>
        <translation>執行次數</translation>
    </message>
    <message>
        <source>Speed Rate</source>
        <translation>速度比例</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空駛速度</translation>
    </message>
    <message>
        <source>Work Speed</source>
        <translation>加工速度</translation>
    </message>
    <message>
        <source>Generate GCode</source>
        <translation>產生 G 碼</translation>
    </message>
    <message>
        <source>Model out of range, please put 'red' model in the printer!</source>
        <translation>模型超出範圍，請將「紅色」模型放入列印範圍內！</translation>
    </message>
</context>
<context>
    <name>LaserRClickMenu</name>
    <message>
        <source>Delete Object</source>
        <translation>刪除物件</translation>
    </message>
    <message>
        <source>Set the top</source>
        <translation>設為頂部</translation>
    </message>
    <message>
        <source>Set the bottom</source>
        <translation>設為底部</translation>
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
        <translation>旋轉</translation>
    </message>
</context>
<context>
    <name>LaserShapeSettings</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>均勻</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
</context>
<context>
    <name>LaserSliceSettings</name>
    <message>
        <source>Generate GCode</source>
        <translation>產生 G 碼</translation>
    </message>
</context>
<context>
    <name>LaserSliderRow</name>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比度</translation>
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
        <translation>圖片</translation>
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
        <translation>圓形</translation>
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
        <translation>圖片</translation>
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
        <translation>寬度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Clone count</source>
        <translation>複製數量</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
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
        <translation>此許可允許使用者以任何媒介或格式分發、混編、改編作品並在其基礎上創作，只要註明原作者即可。此許可允許商業使用。</translation>
    </message>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format, so long as attribution is given to the creator. The license allows for commercial use. If you remix, adapt, or build upon the material, you must license the modified material under identical terms.</source>
        <translation>此許可允許使用者以任何媒介或格式分發、混編、改編作品並在其基礎上創作，只要註明原作者即可。此許可允許商業使用。如果您混編、改編作品或在其基礎上創作，必須以相同的條款授權修改後的作品。</translation>
    </message>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format for noncommercial purposes only, and only so long as attribution is given to the creator.</source>
        <translation>此許可允許使用者以任何媒介或格式分發、混編、改編作品並在其基礎上創作，僅限非商業用途，且須註明原作者。</translation>
    </message>
    <message>
        <source>This license allows reusers to distribute, remix, adapt, and build upon the material in any medium or format for noncommercial purposes only, and only so long as attribution is given to the creator. If you remix, adapt, or build upon the material, you must license the modified material under identical terms.</source>
        <translation>此許可允許使用者以任何媒介或格式分發、混編、改編作品並在其基礎上創作，僅限非商業用途，且須註明原作者。如果您混編、改編作品或在其基礎上創作，必須以相同的條款授權修改後的作品。</translation>
    </message>
    <message>
        <source>This license allows reusers to copy and distribute the material in any medium or format in unadapted form only, and only so long as attribution is given to the creator. The license allows for commercial use.</source>
        <translation>此許可允許使用者以任何媒介或格式複製和分發未經改編的作品，但須註明原作者。此許可允許商業使用。</translation>
    </message>
    <message>
        <source>This license allows reusers to copy and distribute the material in any medium or format in unadapted form only, for noncommercial purposes only, and only so long as attribution is given to the creator.</source>
        <translation>此許可允許使用者以任何媒介或格式複製和分發未經改編的作品，僅限非商業用途，且須註明原作者。</translation>
    </message>
    <message>
        <source>(aka CC Zero) is a public dedication tool, which allows creators to give up their copyright and put their works into the worldwide public domain.</source>
        <translation>（又稱 CC Zero）是一種公共領域貢獻工具，允許創作者放棄版權，將作品置於全球公共領域。</translation>
    </message>
    <message>
        <source>Plyvo Cloud protect designer's copyrighted works</source>
        <translation>Plyvo 雲保護設計師的版權作品</translation>
    </message>
    <message>
        <source>In Plyvo Cloud, your original work (inc 3D prints &amp; articles) is restrictedly protected under Creative Commons Licenses 4.0. If you find any breach of agreement, please contact us to discuss further action.</source>
        <translation>在 Plyvo 雲中，您的原創作品（包括 3D 列印作品和文章）受創用 CC 4.0 授權條款的嚴格保護。如發現任何違反協議的行為，請聯絡我們商討進一步處理。</translation>
    </message>
</context>
<context>
    <name>LoaderControl</name>
    <message>
        <source>%1 models arranged on the plate</source>
        <translation>已在平台上排列 %1 個模型</translation>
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
        <translation>阿爾巴尼亞</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>阿爾及利亞</translation>
    </message>
    <message>
        <source>Andorra</source>
        <translation>安道爾</translation>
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
        <translation>安地卡及巴布達</translation>
    </message>
    <message>
        <source>Argentina</source>
        <translation>阿根廷</translation>
    </message>
    <message>
        <source>Armenia</source>
        <translation>亞美尼亞</translation>
    </message>
    <message>
        <source>Ascension</source>
        <translation>阿森松島</translation>
    </message>
    <message>
        <source>Australia</source>
        <translation>澳洲</translation>
    </message>
    <message>
        <source>Austria</source>
        <translation>奧地利</translation>
    </message>
    <message>
        <source>Azerbaijan</source>
        <translation>亞塞拜然</translation>
    </message>
    <message>
        <source>Bahamas</source>
        <translation>巴哈馬</translation>
    </message>
    <message>
        <source>Bahrain</source>
        <translation>巴林</translation>
    </message>
    <message>
        <source>Bangladesh</source>
        <translation>孟加拉</translation>
    </message>
    <message>
        <source>Barbados</source>
        <translation>巴貝多</translation>
    </message>
    <message>
        <source>Belarus</source>
        <translation>白俄羅斯</translation>
    </message>
    <message>
        <source>Belgium</source>
        <translation>比利時</translation>
    </message>
    <message>
        <source>Belize</source>
        <translation>貝里斯</translation>
    </message>
    <message>
        <source>Benin</source>
        <translation>貝南</translation>
    </message>
    <message>
        <source>Bermuda Is</source>
        <translation>百慕大群島</translation>
    </message>
    <message>
        <source>Bolivia</source>
        <translation>玻利維亞</translation>
    </message>
    <message>
        <source>Botswana</source>
        <translation>波札那</translation>
    </message>
    <message>
        <source>Brazil</source>
        <translation>巴西</translation>
    </message>
    <message>
        <source>Brunei</source>
        <translation>汶萊</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>保加利亞</translation>
    </message>
    <message>
        <source>Burkina Faso</source>
        <translation>布吉納法索</translation>
    </message>
    <message>
        <source>Burma</source>
        <translation>緬甸</translation>
    </message>
    <message>
        <source>Burundi</source>
        <translation>蒲隆地</translation>
    </message>
    <message>
        <source>Cameroon</source>
        <translation>喀麥隆</translation>
    </message>
    <message>
        <source>Canada</source>
        <translation>加拿大</translation>
    </message>
    <message>
        <source>Cayman Is</source>
        <translation>開曼群島</translation>
    </message>
    <message>
        <source>Central African Republic</source>
        <translation>中非共和國</translation>
    </message>
    <message>
        <source>Chad</source>
        <translation>查德</translation>
    </message>
    <message>
        <source>Chile</source>
        <translation>智利</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>Colombia</source>
        <translation>哥倫比亞</translation>
    </message>
    <message>
        <source>Congo</source>
        <translation>剛果</translation>
    </message>
    <message>
        <source>Cook Is</source>
        <translation>庫克群島</translation>
    </message>
    <message>
        <source>Costa Rica</source>
        <translation>哥斯大黎加</translation>
    </message>
    <message>
        <source>Cuba</source>
        <translation>古巴</translation>
    </message>
    <message>
        <source>Cyprus</source>
        <translation>塞普勒斯</translation>
    </message>
    <message>
        <source>Czech Republic</source>
        <translation>捷克</translation>
    </message>
    <message>
        <source>Denmark</source>
        <translation>丹麥</translation>
    </message>
    <message>
        <source>Djibouti</source>
        <translation>吉布地</translation>
    </message>
    <message>
        <source>Dominica Rep</source>
        <translation>多明尼加共和國</translation>
    </message>
    <message>
        <source>EI Salvador</source>
        <translation>薩爾瓦多</translation>
    </message>
    <message>
        <source>Ecuador</source>
        <translation>厄瓜多</translation>
    </message>
    <message>
        <source>Egypt</source>
        <translation>埃及</translation>
    </message>
    <message>
        <source>Estonia</source>
        <translation>愛沙尼亞</translation>
    </message>
    <message>
        <source>Ethiopia</source>
        <translation>衣索比亞</translation>
    </message>
    <message>
        <source>Fiji</source>
        <translation>斐濟</translation>
    </message>
    <message>
        <source>Finland</source>
        <translation>芬蘭</translation>
    </message>
    <message>
        <source>France</source>
        <translation>法國</translation>
    </message>
    <message>
        <source>French Guiana</source>
        <translation>法屬蓋亞那</translation>
    </message>
    <message>
        <source>French Polynesia</source>
        <translation>法屬波利尼西亞</translation>
    </message>
    <message>
        <source>Gabon</source>
        <translation>加彭</translation>
    </message>
    <message>
        <source>Gambia</source>
        <translation>甘比亞</translation>
    </message>
    <message>
        <source>Georgia</source>
        <translation>喬治亞</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>德國</translation>
    </message>
    <message>
        <source>Ghana</source>
        <translation>迦納</translation>
    </message>
    <message>
        <source>Gibraltar</source>
        <translation>直布羅陀</translation>
    </message>
    <message>
        <source>Greece</source>
        <translation>希臘</translation>
    </message>
    <message>
        <source>Grenada</source>
        <translation>格瑞那達</translation>
    </message>
    <message>
        <source>Guam</source>
        <translation>關島</translation>
    </message>
    <message>
        <source>Guatemala</source>
        <translation>瓜地馬拉</translation>
    </message>
    <message>
        <source>Guinea</source>
        <translation>幾內亞</translation>
    </message>
    <message>
        <source>Guyana</source>
        <translation>蓋亞那</translation>
    </message>
    <message>
        <source>Haiti</source>
        <translation>海地</translation>
    </message>
    <message>
        <source>Honduras</source>
        <translation>宏都拉斯</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>香港</translation>
    </message>
    <message>
        <source>Hungary</source>
        <translation>匈牙利</translation>
    </message>
    <message>
        <source>Iceland</source>
        <translation>冰島</translation>
    </message>
    <message>
        <source>India</source>
        <translation>印度</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>印尼</translation>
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
        <translation>愛爾蘭</translation>
    </message>
    <message>
        <source>Israel</source>
        <translation>以色列</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>義大利</translation>
    </message>
    <message>
        <source>Ivory Coast</source>
        <translation>象牙海岸</translation>
    </message>
    <message>
        <source>Jamaica</source>
        <translation>牙買加</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>日本</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>約旦</translation>
    </message>
    <message>
        <source>Kampuchea (Cambodia )</source>
        <translation>柬埔寨</translation>
    </message>
    <message>
        <source>Kazakstan</source>
        <translation>哈薩克</translation>
    </message>
    <message>
        <source>Kenya</source>
        <translation>肯亞</translation>
    </message>
    <message>
        <source>Korea</source>
        <translation>韓國</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>科威特</translation>
    </message>
    <message>
        <source>Kyrgyzstan</source>
        <translation>吉爾吉斯</translation>
    </message>
    <message>
        <source>Laos</source>
        <translation>寮國</translation>
    </message>
    <message>
        <source>Latvia</source>
        <translation>拉脫維亞</translation>
    </message>
    <message>
        <source>Lebanon</source>
        <translation>黎巴嫩</translation>
    </message>
    <message>
        <source>Lesotho</source>
        <translation>賴索托</translation>
    </message>
    <message>
        <source>Liberia</source>
        <translation>賴比瑞亞</translation>
    </message>
    <message>
        <source>Libya</source>
        <translation>利比亞</translation>
    </message>
    <message>
        <source>Liechtenstein</source>
        <translation>列支敦斯登</translation>
    </message>
    <message>
        <source>Lithuania</source>
        <translation>立陶宛</translation>
    </message>
    <message>
        <source>Luxembourg</source>
        <translation>盧森堡</translation>
    </message>
    <message>
        <source>Macao</source>
        <translation>澳門</translation>
    </message>
    <message>
        <source>Madagascar</source>
        <translation>馬達加斯加</translation>
    </message>
    <message>
        <source>Malawi</source>
        <translation>馬拉維</translation>
    </message>
    <message>
        <source>Malaysia</source>
        <translation>馬來西亞</translation>
    </message>
    <message>
        <source>Maldives</source>
        <translation>馬爾地夫</translation>
    </message>
    <message>
        <source>Mali</source>
        <translation>馬利</translation>
    </message>
    <message>
        <source>Malta</source>
        <translation>馬耳他</translation>
    </message>
    <message>
        <source>Mariana Is</source>
        <translation>馬里亞納群島</translation>
    </message>
    <message>
        <source>Martinique</source>
        <translation>馬提尼克</translation>
    </message>
    <message>
        <source>Mauritius</source>
        <translation>模里西斯</translation>
    </message>
    <message>
        <source>Mexico</source>
        <translation>墨西哥</translation>
    </message>
    <message>
        <source>Moldova</source>
        <translation>摩爾多瓦</translation>
    </message>
    <message>
        <source>Monaco</source>
        <translation>摩納哥</translation>
    </message>
    <message>
        <source>Mongolia</source>
        <translation>蒙古</translation>
    </message>
    <message>
        <source>Montserrat Is</source>
        <translation>蒙特塞拉特島</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>摩洛哥</translation>
    </message>
    <message>
        <source>Mozambique</source>
        <translation>莫三比克</translation>
    </message>
    <message>
        <source>Namibia</source>
        <translation>奈米比亞</translation>
    </message>
    <message>
        <source>Nauru</source>
        <translation>諾魯</translation>
    </message>
    <message>
        <source>Nepal</source>
        <translation>尼泊爾</translation>
    </message>
    <message>
        <source>Netheriands Antilles</source>
        <translation>荷屬安的列斯</translation>
    </message>
    <message>
        <source>Netherlands</source>
        <translation>荷蘭</translation>
    </message>
    <message>
        <source>New Zealand</source>
        <translation>紐西蘭</translation>
    </message>
    <message>
        <source>Nicaragua</source>
        <translation>尼加拉瓜</translation>
    </message>
    <message>
        <source>Niger</source>
        <translation>尼日</translation>
    </message>
    <message>
        <source>Nigeria</source>
        <translation>奈及利亞</translation>
    </message>
    <message>
        <source>North Korea</source>
        <translation>北韓</translation>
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
        <translation>巴拿馬</translation>
    </message>
    <message>
        <source>Papua New Cuinea</source>
        <translation>巴布亞紐幾內亞</translation>
    </message>
    <message>
        <source>Paraguay</source>
        <translation>巴拉圭</translation>
    </message>
    <message>
        <source>Peru</source>
        <translation>秘魯</translation>
    </message>
    <message>
        <source>Philippines</source>
        <translation>菲律賓</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>波蘭</translation>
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
        <translation>卡達</translation>
    </message>
    <message>
        <source>Reunion</source>
        <translation>留尼旺</translation>
    </message>
    <message>
        <source>Romania</source>
        <translation>羅馬尼亞</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>俄羅斯</translation>
    </message>
    <message>
        <source>Saint Lueia</source>
        <translation>聖露西亞</translation>
    </message>
    <message>
        <source>Saint Vincent</source>
        <translation>聖文森</translation>
    </message>
    <message>
        <source>Samoa Eastern</source>
        <translation>東薩摩亞</translation>
    </message>
    <message>
        <source>Samoa Western</source>
        <translation>西薩摩亞</translation>
    </message>
    <message>
        <source>San Marino</source>
        <translation>聖馬利諾</translation>
    </message>
    <message>
        <source>Sao Tome and Principe</source>
        <translation>聖多美和普林西比</translation>
    </message>
    <message>
        <source>Saudi Arabia</source>
        <translation>沙烏地阿拉伯</translation>
    </message>
    <message>
        <source>Senegal</source>
        <translation>塞內加爾</translation>
    </message>
    <message>
        <source>Seychelles</source>
        <translation>塞席爾</translation>
    </message>
    <message>
        <source>Sierra Leone</source>
        <translation>獅子山</translation>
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
        <translation>斯洛維尼亞</translation>
    </message>
    <message>
        <source>Solomon Is</source>
        <translation>索羅門群島</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>索馬利亞</translation>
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
        <translation>斯里蘭卡</translation>
    </message>
    <message>
        <source>St.Lucia</source>
        <translation>聖露西亞</translation>
    </message>
    <message>
        <source>St.Vincent</source>
        <translation>聖文森</translation>
    </message>
    <message>
        <source>Sudan</source>
        <translation>蘇丹</translation>
    </message>
    <message>
        <source>Suriname</source>
        <translation>蘇利南</translation>
    </message>
    <message>
        <source>Swaziland</source>
        <translation>史瓦濟蘭</translation>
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
        <translation>敘利亞</translation>
    </message>
    <message>
        <source>Taiwan</source>
        <translation>台灣</translation>
    </message>
    <message>
        <source>Tajikstan</source>
        <translation>塔吉克</translation>
    </message>
    <message>
        <source>Tanzania</source>
        <translation>坦尚尼亞</translation>
    </message>
    <message>
        <source>Thailand</source>
        <translation>泰國</translation>
    </message>
    <message>
        <source>Togo</source>
        <translation>多哥</translation>
    </message>
    <message>
        <source>Tonga</source>
        <translation>東加</translation>
    </message>
    <message>
        <source>Trinidad and Tobago</source>
        <translation>千里達及托巴哥</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>突尼西亞</translation>
    </message>
    <message>
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message>
        <source>Turkmenistan</source>
        <translation>土庫曼</translation>
    </message>
    <message>
        <source>Uganda</source>
        <translation>烏干達</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>烏克蘭</translation>
    </message>
    <message>
        <source>United Arab Emirates</source>
        <translation>阿拉伯聯合大公國</translation>
    </message>
    <message>
        <source>United Kingdom</source>
        <translation>英國</translation>
    </message>
    <message>
        <source>United States of America</source>
        <translation>美國</translation>
    </message>
    <message>
        <source>Uruguay</source>
        <translation>烏拉圭</translation>
    </message>
    <message>
        <source>Uzbekistan</source>
        <translation>烏茲別克</translation>
    </message>
    <message>
        <source>Venezuela</source>
        <translation>委內瑞拉</translation>
    </message>
    <message>
        <source>Vietnam</source>
        <translation>越南</translation>
    </message>
    <message>
        <source>Yemen</source>
        <translation>葉門</translation>
    </message>
    <message>
        <source>Yugoslavia</source>
        <translation>南斯拉夫</translation>
    </message>
    <message>
        <source>Zaire</source>
        <translation>薩伊</translation>
    </message>
    <message>
        <source>Zambia</source>
        <translation>尚比亞</translation>
    </message>
    <message>
        <source>Zimbabwe</source>
        <translation>辛巴威</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隱藏密碼</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Plyvo Cloud</source>
        <translation>Plyvo 雲</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>伺服器</translation>
    </message>
    <message>
        <source>International</source>
        <translation>國際</translation>
    </message>
    <message>
        <source>Email Login</source>
        <translation>電子郵件登入</translation>
    </message>
    <message>
        <source>Mobile Login</source>
        <translation>手機登入</translation>
    </message>
    <message>
        <source>Scan QR Code</source>
        <translation>掃描QR 碼</translation>
    </message>
    <message>
        <source>Please enter your email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <source>Please enter password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Please enter your phone number</source>
        <translation>請輸入手機號碼</translation>
    </message>
    <message>
        <source>Instant Login</source>
        <translation>快捷登入</translation>
    </message>
    <message>
        <source>Password Login</source>
        <translation>密碼登入</translation>
    </message>
    <message>
        <source>Please enter verification code</source>
        <translation>請輸入驗證碼</translation>
    </message>
    <message>
        <source>Get Code</source>
        <translation>取得驗證碼</translation>
    </message>
    <message>
        <source>Me section in app &gt; Scan icon on top</source>
        <translation>App 中「我的」頁面 &gt; 頂部掃碼圖示</translation>
    </message>
    <message>
        <source>Don't have an account? </source>
        <translation>還沒有帳號？ </translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>註冊</translation>
    </message>
    <message>
        <source>Visit website and download APP</source>
        <translation>造訪網站並下載 App</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>忘記密碼？</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Auto login</source>
        <translation>自動登入</translation>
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
        <translation>耗材選擇： </translation>
    </message>
    <message>
        <source>General parameters</source>
        <translation>常規參數</translation>
    </message>
    <message>
        <source>Material Type: </source>
        <translation>耗材類型： </translation>
    </message>
    <message>
        <source>Brand: </source>
        <translation>品牌： </translation>
    </message>
    <message>
        <source>Diameter: </source>
        <translation>直徑： </translation>
    </message>
    <message>
        <source>Printing Temperature: </source>
        <translation>列印溫度： </translation>
    </message>
    <message>
        <source>Filament Cost: </source>
        <translation>耗材成本： </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>靈敏度： </translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>All parameters cannot be empty at the same time!!</source>
        <translation>所有參數不能同時為空！！</translation>
    </message>
</context>
<context>
    <name>ManagerFdmGroupShow</name>
    <message>
        <source>cirle</source>
        <translation>圓形</translation>
    </message>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Distal</source>
        <translation>遠端</translation>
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
        <translation>基本參數</translation>
    </message>
    <message>
        <source>Machine G-Code</source>
        <translation>機器 G 碼</translation>
    </message>
    <message>
        <source>Extrusion 1</source>
        <translation>擠出機 1</translation>
    </message>
    <message>
        <source>Extrusion 2</source>
        <translation>擠出機 2</translation>
    </message>
    <message>
        <source>Build Plate Shape:</source>
        <translation>平台形狀：</translation>
    </message>
    <message>
        <source>Machine Height(Max):</source>
        <translation>機器高度(最大)：</translation>
    </message>
    <message>
        <source>Machine Width(Max):</source>
        <translation>機器寬度(最大)：</translation>
    </message>
    <message>
        <source>Number of Extruders:</source>
        <translation>擠出機數量：</translation>
    </message>
    <message>
        <source>please input 1-2</source>
        <translation>請輸入 1-2</translation>
    </message>
    <message>
        <source>Nozzle Diameter:</source>
        <translation>噴嘴直徑：</translation>
    </message>
    <message>
        <source>Machine Depth:</source>
        <translation>機器深度：</translation>
    </message>
    <message>
        <source>Machine Head &amp; Fan Polygon:</source>
        <translation>列印頭和風扇輪廓：</translation>
    </message>
    <message>
        <source>Generate Preview:</source>
        <translation>產生預覽：</translation>
    </message>
    <message>
        <source>Screen size:</source>
        <translation>螢幕尺寸：</translation>
    </message>
    <message>
        <source>Preview type:</source>
        <translation>預覽類型：</translation>
    </message>
    <message>
        <source>Extruder Type:</source>
        <translation>擠出機類型：</translation>
    </message>
    <message>
        <source>Has Heated Build Plate:</source>
        <translation>有熱床：</translation>
    </message>
    <message>
        <source>G-code Flavor:</source>
        <translation>G 碼風格：</translation>
    </message>
    <message>
        <source>MACH3(Plyvo)</source>
        <translation>MACH3(Plyvo)</translation>
    </message>
    <message>
        <source>Is Center Origin:</source>
        <translation>原點居中：</translation>
    </message>
    <message>
        <source>Start Code Describe</source>
        <translation>開始程式碼說明</translation>
    </message>
    <message>
        <source>End Code Describe</source>
        <translation>結束程式碼說明</translation>
    </message>
</context>
<context>
    <name>ManagerPrinterDlg</name>
    <message>
        <source>Manage Printer</source>
        <translation>管理印表機</translation>
    </message>
    <message>
        <source>Printer Type:</source>
        <translation>印表機類型：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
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
    <name>MirrorPanel</name>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>X Mirror</source>
        <translation>X 鏡像</translation>
    </message>
    <message>
        <source>Y Mirror</source>
        <translation>Y 鏡像</translation>
    </message>
    <message>
        <source>Z Mirror</source>
        <translation>Z 鏡像</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>%1 個模型</translation>
    </message>
</context>
<context>
    <name>ModelLibrary</name>
    <message>
        <source>The cloud did not answer (%1); please try again</source>
        <translation>雲端沒有回應（%1）；請重試</translation>
    </message>
    <message>
        <source>Your sign-in has expired, please log in again</source>
        <translation>登入已過期，請重新登入</translation>
    </message>
    <message>
        <source>The cloud refused the request; nothing was changed</source>
        <translation>雲端拒絕了要求；未做任何變更</translation>
    </message>
    <message>
        <source>The cloud's answer could not be used; please try again later</source>
        <translation>無法使用雲端的回應；請稍後重試</translation>
    </message>
    <message>
        <source>The model group is no longer available</source>
        <translation>模型組已不可用</translation>
    </message>
    <message numerus="yes">
        <source>%n model(s) of "%1" imported</source>
        <translation>
            <numerusform>已匯入「%1」的 %n 個模型</numerusform>
        </translation>
    </message>
    <message>
        <source>The model file is no longer available</source>
        <translation>模型檔案已不可用</translation>
    </message>
    <message>
        <source>"%1" imported</source>
        <translation>已匯入「%1」</translation>
    </message>
    <message>
        <source>The model is no longer available</source>
        <translation>模型已不可用</translation>
    </message>
    <message>
        <source>The folder %1 does not exist</source>
        <translation>資料夾 %1 不存在</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) saved in %1</source>
        <translation>
            <numerusform>已在 %1 中儲存 %n 個檔案</numerusform>
        </translation>
    </message>
    <message>
        <source>The upload was interrupted; nothing was published</source>
        <translation>上傳已中斷；未發佈任何內容</translation>
    </message>
    <message>
        <source>"%1" is published</source>
        <translation>「%1」已發佈</translation>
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
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Search Result</source>
        <translation>搜尋結果</translation>
    </message>
</context>
<context>
    <name>ModelLibraryDetailIem</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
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
        <translation>上一張圖片</translation>
    </message>
    <message>
        <source>Next picture</source>
        <translation>下一張圖片</translation>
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
        <translation>匯入模型</translation>
    </message>
    <message>
        <source>DownLoad Model</source>
        <translation>下載模型</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>模型清單</translation>
    </message>
    <message>
        <source>Creative Commons License</source>
        <translation>創用 CC 授權</translation>
    </message>
    <message>
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>Please check the copyright information in the description.</source>
        <translation>請檢視描述中的版權資訊。</translation>
    </message>
</context>
<context>
    <name>ModelLibraryInfoDlg</name>
    <message>
        <source>Model Library</source>
        <translation>模型庫</translation>
    </message>
    <message>
        <source>Recommend</source>
        <translation>推薦</translation>
    </message>
    <message>
        <source>Uploaded </source>
        <translation>已上傳 </translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Link: </source>
        <translation>連結： </translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>複製連結</translation>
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
        <translation>下載</translation>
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
        <translation>您尚未匯入模型，請點選匯入</translation>
    </message>
    <message>
        <source>Import Model</source>
        <translation>匯入模型</translation>
    </message>
    <message>
        <source>Auto arrange</source>
        <translation>自動擺放</translation>
    </message>
    <message>
        <source>Upload platform model to PlyvoCloud</source>
        <translation>上傳平台模型到 Plyvo 雲</translation>
    </message>
    <message>
        <source>Upload local model to PlyvoCloud</source>
        <translation>上傳本地模型到 Plyvo 雲</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>刪除模型</translation>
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
        <translation>名稱</translation>
    </message>
</context>
<context>
    <name>MovePanel</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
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
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>NetworkPrinters</name>
    <message>
        <source>Slice first: there is no G-code to send</source>
        <translation>請先切片：沒有可傳送的 G-code</translation>
    </message>
    <message>
        <source>Select a printer to send the file to</source>
        <translation>請選擇要傳送檔案的印表機</translation>
    </message>
    <message>
        <source>No printer answers at %1 (%2): nothing was sent</source>
        <translation>%1 沒有印表機回應（%2）：未傳送任何內容</translation>
    </message>
    <message>
        <source>%1 received the file damaged (%2 of %3 bytes confirmed, the %4 does not match): send it again</source>
        <translation>%1 收到的檔案已損壞（已確認 %2/%3 位元組，%4 不相符）：請重新傳送</translation>
    </message>
    <message>
        <source>size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>checksum</source>
        <translation>檢查碼</translation>
    </message>
    <message>
        <source>%1 stopped answering after %2 of %3 bytes (%4 %)</source>
        <translation>%1 在 %2/%3 位元組（%4 %）後停止回應</translation>
    </message>
    <message>
        <source>The link to %1 was cut after %2 of %3 bytes (%4 %)</source>
        <translation>與 %1 的連線在 %2/%3 位元組（%4 %）後中斷</translation>
    </message>
</context>
<context>
    <name>NozzleColorPanel</name>
    <message>
        <source>Nozzle 1</source>
        <translation>噴嘴 1</translation>
    </message>
    <message>
        <source>Nozzle 2</source>
        <translation>噴嘴 2</translation>
    </message>
    <message>
        <source>Nozzle 3</source>
        <translation>噴嘴 3</translation>
    </message>
    <message>
        <source>Nozzle 4</source>
        <translation>噴嘴 4</translation>
    </message>
    <message>
        <source>Nozzle 5</source>
        <translation>噴嘴 5</translation>
    </message>
    <message>
        <source>Nozzle 6</source>
        <translation>噴嘴 6</translation>
    </message>
    <message>
        <source>Nozzle</source>
        <translation>噴嘴</translation>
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
        <translation>旋轉：</translation>
    </message>
    <message>
        <source>(°)</source>
        <translation>(°)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Start Split</source>
        <translation>開始切割</translation>
    </message>
</context>
<context>
    <name>PlotterImageSettings</name>
    <message>
        <source>Original Image Show</source>
        <translation>原圖顯示</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
    <message>
        <source>Flip Model</source>
        <translation>翻轉模型</translation>
    </message>
    <message>
        <source>No Flip</source>
        <translation>不翻轉</translation>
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
        <translation>同時</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
</context>
<context>
    <name>PlotterPanel</name>
    <message>
        <source>Object List</source>
        <translation>物件清單</translation>
    </message>
    <message>
        <source>all</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Delete Object</source>
        <translation>刪除物件</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Generate GCode</source>
        <translation>產生 G 碼</translation>
    </message>
    <message>
        <source>Model out of range, please put 'red' model in the printer!</source>
        <translation>模型超出範圍，請將「紅色」模型放入列印範圍內！</translation>
    </message>
</context>
<context>
    <name>PlotterSliceSettings</name>
    <message>
        <source>Slice Settings</source>
        <translation>切片設定</translation>
    </message>
    <message>
        <source>Run Count</source>
        <translation>執行次數</translation>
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
        <translation>空駛速度</translation>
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
        <translation>空駛高度</translation>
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
        <translation>圖片</translation>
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
        <translation>圓形</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The preferences could not be read; the defaults are used and the file was kept as %1</source>
        <translation>無法讀取偏好設定；已使用預設值，原檔案保留為 %1</translation>
    </message>
</context>
<context>
    <name>PreviewController</name>
    <message>
        <source>USB printing: no printer is connected over USB</source>
        <translation>USB 列印：沒有透過 USB 連線的印表機</translation>
    </message>
    <message>
        <source>No G-code to upload: slice the models first</source>
        <translation>沒有可上傳的 G 碼：請先切片模型</translation>
    </message>
    <message>
        <source>My uploads: %1</source>
        <translation>我的上傳：%1</translation>
    </message>
    <message>
        <source>Cloud printing of %1 requested</source>
        <translation>已要求雲端列印 %1</translation>
    </message>
    <message>
        <source>Benchmark model: %1 layers, %2 moves</source>
        <translation>基準模型：%1 層，%2 次移動</translation>
    </message>
    <message>
        <source>No G-code to export: slice the models first</source>
        <translation>沒有可匯出的 G-code：請先切片模型</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>G-code exported to %1</source>
        <translation>G-code 已匯出到 %1</translation>
    </message>
    <message>
        <source>Unknown preview command: %1</source>
        <translation>未知的預覽指令：%1</translation>
    </message>
</context>
<context>
    <name>PreviewNumberBox</name>
    <message>
        <source>First layer</source>
        <translation>第一層</translation>
    </message>
    <message>
        <source>Last layer</source>
        <translation>最後一層</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
</context>
<context>
    <name>PreviewPageStack</name>
    <message>
        <source>Report</source>
        <translation>報告</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>圖例</translation>
    </message>
    <message>
        <source>G-Code</source>
        <translation>G 碼</translation>
    </message>
</context>
<context>
    <name>PreviewUploads</name>
    <message>
        <source>The upload failed: the file needs a name</source>
        <translation>上傳失敗：檔案需要名稱</translation>
    </message>
    <message>
        <source>%1 files in My Uploads</source>
        <translation>我的上傳中有 %1 個檔案</translation>
    </message>
    <message>
        <source>The printer control dialog is not available: the file %1 is in Plyvo Cloud</source>
        <translation>印表機控制對話框無法使用：檔案 %1 位於 Plyvo 雲中</translation>
    </message>
    <message>
        <source>the answer of Plyvo Cloud could not be read</source>
        <translation>無法讀取 Plyvo 雲的回覆</translation>
    </message>
    <message>
        <source>The upload failed: %1</source>
        <translation>上傳失敗：%1</translation>
    </message>
    <message>
        <source>Plyvo Cloud gave no file id</source>
        <translation>Plyvo 雲未返回檔案 ID</translation>
    </message>
</context>
<context>
    <name>PrintControlInfoDlg</name>
    <message>
        <source>Please select a print file</source>
        <translation>請選擇列印檔案</translation>
    </message>
    <message>
        <source>Please select a printer</source>
        <translation>請選擇印表機</translation>
    </message>
    <message>
        <source>No idle printer</source>
        <translation>無空閒印表機</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Printing pause</source>
        <translation>列印暫停</translation>
    </message>
    <message>
        <source>PlyvoCloud Print</source>
        <translation>Plyvo 雲列印</translation>
    </message>
    <message>
        <source>Please make sure that the device type you chose while slicing must match with the printing device, or it may lead you to a printing failure or even cause an irreversible printer damage. Do you want to start printing?</source>
        <translation>請確保切片時選擇的裝置類型與列印裝置一致，否則可能導致列印失敗，甚至對印表機造成不可逆的損壞。是否開始列印？</translation>
    </message>
    <message>
        <source>Please make sure to clear the HotBed before printing.( Or it wil causes irritrievable damage to the printer if there still has something on the HotBed)</source>
        <translation>列印前請務必清理熱床。（如果熱床上仍有物品，可能會對印表機造成不可挽回的損壞）</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>確定要停止列印嗎？</translation>
    </message>
    <message>
        <source>The device is offline, please check the device status!!!</source>
        <translation>裝置離線，請檢查裝置狀態！！！</translation>
    </message>
</context>
<context>
    <name>PrintControlJogButton</name>
    <message>
        <source>Move X+</source>
        <translation>X+ 移動</translation>
    </message>
    <message>
        <source>Move X-</source>
        <translation>X- 移動</translation>
    </message>
    <message>
        <source>Move Y+</source>
        <translation>Y+ 移動</translation>
    </message>
    <message>
        <source>Move Y-</source>
        <translation>Y- 移動</translation>
    </message>
    <message>
        <source>Move Z+</source>
        <translation>Z+ 移動</translation>
    </message>
    <message>
        <source>Move Z-</source>
        <translation>Z- 移動</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>歸零</translation>
    </message>
</context>
<context>
    <name>PrintControlLayout</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Related Printer:</source>
        <translation>關聯印表機：</translation>
    </message>
    <message>
        <source>No idle printer</source>
        <translation>無空閒印表機</translation>
    </message>
    <message>
        <source>Printing File:</source>
        <translation>列印檔案：</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>裝置類型：</translation>
    </message>
    <message>
        <source>Please select a print file</source>
        <translation>請選擇列印檔案</translation>
    </message>
    <message>
        <source>Printing Progress:</source>
        <translation>列印進度：</translation>
    </message>
    <message>
        <source>Printing Time:</source>
        <translation>列印時間：</translation>
    </message>
    <message>
        <source>  Start</source>
        <translation>  開始</translation>
    </message>
    <message>
        <source>  Pause</source>
        <translation>  暫停</translation>
    </message>
    <message>
        <source>  Continue</source>
        <translation>  繼續</translation>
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
        <translation>風扇：</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>風扇</translation>
    </message>
    <message>
        <source>Home X and Y</source>
        <translation>X 和 Y 歸零</translation>
    </message>
    <message>
        <source>Home Z</source>
        <translation>Z 歸零</translation>
    </message>
</context>
<context>
    <name>PrintControlSpinBox</name>
    <message>
        <source>Nozzle temperature</source>
        <translation>噴嘴溫度</translation>
    </message>
    <message>
        <source>Print speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Bed temperature</source>
        <translation>熱床溫度</translation>
    </message>
</context>
<context>
    <name>PrintControlTargets</name>
    <message>
        <source>Nozzle Temperature:</source>
        <translation>噴嘴溫度：</translation>
    </message>
    <message>
        <source>Hot Bed Temperature:</source>
        <translation>熱床溫度：</translation>
    </message>
    <message>
        <source>Printing Speed:</source>
        <translation>列印速度：</translation>
    </message>
</context>
<context>
    <name>PrinterCommbox</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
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
        <source>The main parameter configuration of this mode: Layer Height(</source>
        <translation>此模式的主要參數設定：層高(</translation>
    </message>
    <message>
        <source>mm),Line Width(</source>
        <translation>mm)，線寬(</translation>
    </message>
    <message>
        <source>mm),Wall Line Count(</source>
        <translation>mm)，牆線數(</translation>
    </message>
    <message>
        <source>mm),Infill Density(</source>
        <translation>mm)，填充密度(</translation>
    </message>
    <message>
        <source>%),Build Plate Adhesion Type(</source>
        <translation>%)，平台附著類型(</translation>
    </message>
    <message>
        <source>),Printing Temperature(</source>
        <translation>)，列印溫度(</translation>
    </message>
    <message>
        <source>℃),Build Plate Temperature(</source>
        <translation>℃)，熱床溫度(</translation>
    </message>
    <message>
        <source>℃),Print Speed(</source>
        <translation>℃)，列印速度(</translation>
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
        <translation>列印控制</translation>
    </message>
    <message>
        <source>Device Model</source>
        <translation>裝置型號</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Printing Time</source>
        <translation>列印時間</translation>
    </message>
    <message>
        <source>Printing Progress</source>
        <translation>列印進度</translation>
    </message>
</context>
<context>
    <name>PrintingControlItem</name>
    <message>
        <source>View Print</source>
        <translation>檢視列印</translation>
    </message>
</context>
<context>
    <name>ProjectStore</name>
    <message>
        <source>A project needs a name</source>
        <translation>專案需要一個名稱</translation>
    </message>
    <message>
        <source>A project name cannot contain "/", "\" or "..": %1</source>
        <translation>專案名稱不能包含「/」、「\」或「..」：%1</translation>
    </message>
    <message>
        <source>A project name cannot contain "%1"</source>
        <translation>專案名稱不能包含「%1」</translation>
    </message>
    <message>
        <source>The project "%1" exists already</source>
        <translation>專案「%1」已存在</translation>
    </message>
    <message>
        <source>The projects folder %1 cannot be created</source>
        <translation>無法建立專案資料夾 %1</translation>
    </message>
    <message>
        <source>The project cannot be written to %1: %2</source>
        <translation>無法將專案寫入 %1：%2</translation>
    </message>
    <message>
        <source>The project %1 cannot be read</source>
        <translation>無法讀取專案 %1</translation>
    </message>
    <message>
        <source>%1 is too large to be a project</source>
        <translation>%1 太大，不可能是專案</translation>
    </message>
    <message>
        <source>%1 is not a project file</source>
        <translation>%1 不是專案檔案</translation>
    </message>
    <message>
        <source>%1 holds a damaged model entry</source>
        <translation>%1 含有損壞的模型項目</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Pick</source>
        <translation>選取</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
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
        <translation>支撐</translation>
    </message>
</context>
<context>
    <name>QmlIconLabel</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>僅文字</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
</context>
<context>
    <name>QualityCombox</name>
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
    <name>RealValueSpinBox</name>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Clone count</source>
        <translation>複製數量</translation>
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
        <translation>更多模型組：可從 工具 &gt; 模型庫 開啟模型庫</translation>
    </message>
    <message>
        <source>Model group "%1" by %2: %3 models</source>
        <translation>模型組「%1」（%2）：%3 個模型</translation>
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
    <name>RightInfoPanel</name>
    <message>
        <source>Do you Want to Delete SelectModel?</source>
        <translation>是否刪除所選模型？</translation>
    </message>
    <message>
        <source>Are you sure to delete this configuration profile?</source>
        <translation>確定要刪除此設定檔嗎？</translation>
    </message>
    <message>
        <source>Are you sure to delete this printer?</source>
        <translation>確定要刪除此印表機嗎？</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Start Slice</source>
        <translation>開始切片</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>The profile already exists! please enter again.</source>
        <translation>設定檔已存在！請重新輸入。</translation>
    </message>
    <message>
        <source>Model out of range, please put 'red' model in the printer!</source>
        <translation>模型超出範圍，請將「紅色」模型放入列印範圍內！</translation>
    </message>
</context>
<context>
    <name>RightPanelHost</name>
    <message>
        <source>Printer added: %1</source>
        <translation>已新增印表機：%1</translation>
    </message>
    <message>
        <source>Printer %1 created</source>
        <translation>已建立印表機 %1</translation>
    </message>
    <message>
        <source>The printer "%1" was not created</source>
        <translation>未能建立印表機「%1」</translation>
    </message>
    <message>
        <source>The build plate is empty: add a model to upload</source>
        <translation>平台為空：請新增要上傳的模型</translation>
    </message>
    <message>
        <source>Upload Local Model File</source>
        <translation>上傳本地模型檔案</translation>
    </message>
    <message>
        <source>Model files (*.stl *.obj *.3mf)</source>
        <translation>模型檔案 (*.stl *.obj *.3mf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
</context>
<context>
    <name>RotatePanel</name>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>° </source>
        <translation>° </translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>ScalePanel</name>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Uniform</source>
        <translation>均勻</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>ScenePlan</name>
    <message>
        <source>cut at %1 mm</source>
        <translation>在 %1 mm 處切割</translation>
    </message>
</context>
<context>
    <name>SelectModelDlg</name>
    <message>
        <source>No model is selected</source>
        <translation>未選擇模型</translation>
    </message>
</context>
<context>
    <name>SelectPrinter</name>
    <message>
        <source>Add Printer</source>
        <translation>新增印表機</translation>
    </message>
    <message>
        <source>Manage printer</source>
        <translation>管理印表機</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
</context>
<context>
    <name>SelectPrinterModel</name>
    <message>
        <source>Select Profile</source>
        <translation>選擇設定檔</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>新建設定檔</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>編輯設定檔</translation>
    </message>
    <message>
        <source>Upload Profile</source>
        <translation>上傳設定檔</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>刪除設定檔</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
</context>
<context>
    <name>SerialSender</name>
    <message>
        <source>Already connected to %1</source>
        <translation>已連線到 %1</translation>
    </message>
    <message>
        <source>No serial port chosen</source>
        <translation>未選擇序列埠</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>Connected to %1</source>
        <translation>已連線到 %1</translation>
    </message>
    <message>
        <source>Print stopped at line %1: disconnected</source>
        <translation>列印在第 %1 行停止：連線已中斷</translation>
    </message>
    <message>
        <source>Disconnected from %1</source>
        <translation>已中斷與 %1 的連線</translation>
    </message>
    <message>
        <source>Connection to %1 lost (%2) at line %3 of %4; the print stopped</source>
        <translation>在第 %3/%4 行時與 %1 的連線中斷（%2）；列印已停止</translation>
    </message>
    <message>
        <source>Connection to %1 lost (%2)</source>
        <translation>與 %1 的連線已中斷（%2）</translation>
    </message>
    <message>
        <source>Nozzle target "%1" is not a number</source>
        <translation>噴嘴目標溫度「%1」不是數字</translation>
    </message>
    <message>
        <source>Not connected: the nozzle target is not sent</source>
        <translation>未連線：噴嘴目標溫度未傳送</translation>
    </message>
    <message>
        <source>Bed target "%1" is not a number</source>
        <translation>熱床目標溫度「%1」不是數字</translation>
    </message>
    <message>
        <source>Not connected: the bed target is not sent</source>
        <translation>未連線：熱床目標溫度未傳送</translation>
    </message>
    <message>
        <source>Not connected: the fan speed is not sent</source>
        <translation>未連線：風扇速度未傳送</translation>
    </message>
    <message>
        <source>Only local files can be printed: %1</source>
        <translation>只能列印本機檔案：%1</translation>
    </message>
    <message>
        <source>Empty command: nothing sent</source>
        <translation>空指令：未傳送任何內容</translation>
    </message>
    <message>
        <source>Only ASCII commands can be sent: %1</source>
        <translation>只能傳送 ASCII 指令：%1</translation>
    </message>
    <message>
        <source>Not connected: "%1" is not sent</source>
        <translation>未連線：「%1」未傳送</translation>
    </message>
    <message>
        <source>Printing: "%1" is not sent; suspend first</source>
        <translation>正在列印：「%1」未傳送；請先暫停</translation>
    </message>
    <message>
        <source>No G-code file chosen</source>
        <translation>未選擇 G-code 檔案</translation>
    </message>
    <message>
        <source>The file %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>%1 is a folder, not a G-code file</source>
        <translation>%1 是資料夾，不是 G-code 檔案</translation>
    </message>
    <message>
        <source>%1 is binary G-code (x3g), which cannot be sent line by line</source>
        <translation>%1 是二進位 G-code（x3g），無法逐行傳送</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>無法讀取檔案 %1：%2</translation>
    </message>
    <message>
        <source>%1 is a binary file, not G-code text</source>
        <translation>%1 是二進位檔案，不是 G-code 文字</translation>
    </message>
    <message>
        <source>Not connected: connect to a printer first</source>
        <translation>未連線：請先連線印表機</translation>
    </message>
    <message>
        <source>A print is running already</source>
        <translation>已有列印正在進行</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <translation>正在列印 %1</translation>
    </message>
    <message>
        <source>Print finished: %1 lines</source>
        <translation>列印完成：%1 行</translation>
    </message>
    <message>
        <source>Binary data at line %1: the print stopped</source>
        <translation>第 %1 行是二進位資料：列印已停止</translation>
    </message>
    <message>
        <source>the port closed</source>
        <translation>連接埠已關閉</translation>
    </message>
    <message>
        <source>The printer halted at line %1; the print stopped</source>
        <translation>印表機在第 %1 行停機；列印已停止</translation>
    </message>
    <message>
        <source>No answer to "%1" for %2 s; still waiting</source>
        <translation>「%1」已 %2 秒無回應；仍在等待</translation>
    </message>
</context>
<context>
    <name>ServerSelectDlg</name>
    <message>
        <source>Server Setting</source>
        <translation>伺服器設定</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中國</translation>
    </message>
    <message>
        <source>International</source>
        <translation>國際</translation>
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
    <message>
        <source>USB print is not available</source>
        <translation>USB 列印無法使用</translation>
    </message>
</context>
<context>
    <name>SimulationPanel</name>
    <message>
        <source>Simulation Controls</source>
        <translation>模擬控制</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Printing pause</source>
        <translation>列印暫停</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空閒</translation>
    </message>
    <message>
        <source>Unplug USB printer</source>
        <translation>拔除 USB 印表機</translation>
    </message>
    <message>
        <source>Plug in USB printer</source>
        <translation>插入 USB 印表機</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>手機</translation>
    </message>
    <message>
        <source>User centre demo account:</source>
        <translation>使用者中心示範帳戶：</translation>
    </message>
    <message>
        <source>Cloud printers of the account</source>
        <translation>帳戶的雲端印表機</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Code 9</source>
        <translation>程式碼 9</translation>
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
        <translation>寬度</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深度</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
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
        <translation>沒有可上傳的模型</translation>
    </message>
    <message>
        <source>Your models are shown in the user centre</source>
        <translation>您的模型顯示在使用者中心</translation>
    </message>
</context>
<context>
    <name>SliceExecute</name>
    <message>
        <source>Start Slice</source>
        <translation>開始切片</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>懸停</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>A caption too long to fit</source>
        <translation>一個長得放不下的標題</translation>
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
        <translation>切片引擎無法使用</translation>
    </message>
    <message>
        <source>Slicing gave no result</source>
        <translation>切片沒有結果</translation>
    </message>
    <message>
        <source>The slicer is busy</source>
        <translation>切片引擎忙碌中</translation>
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
        <translation>啟動視窗</translation>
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
        <translation>Plyvo 為創客、學校和工作室製造桌上型 3D 印表機、雷射雕刻機及驅動它們的軟體。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>載入中...</translation>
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
        <translation>內壁</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>表層</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>SkirtBrim</source>
        <translation>裙邊/邊沿</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>SupportInfill</source>
        <translation>支撐填充</translation>
    </message>
    <message>
        <source>SupportInterface</source>
        <translation>支撐接觸面</translation>
    </message>
    <message>
        <source>PrimeTower</source>
        <translation>擦料塔</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>空駛</translation>
    </message>
    <message>
        <source>FlowTravel</source>
        <translation>流量空駛</translation>
    </message>
    <message>
        <source>AdvanceTravel</source>
        <translation>進階空駛</translation>
    </message>
    <message>
        <source>Structure Type </source>
        <translation>結構類型 </translation>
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
        <translation>未勾選</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>已勾選</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
</context>
<context>
    <name>StyledLabel</name>
    <message>
        <source>Layer height</source>
        <translation>層高</translation>
    </message>
    <message>
        <source>Framed</source>
        <translation>帶邊框</translation>
    </message>
    <message>
        <source>A tip</source>
        <translation>一條提示</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>An elided long label</source>
        <translation>一個被省略的長標籤</translation>
    </message>
</context>
<context>
    <name>StyledSpinBox</name>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Layer height</source>
        <translation>層高</translation>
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
    <name>StyledTextInput</name>
    <message>
        <source>Wall line count</source>
        <translation>牆線數</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
</context>
<context>
    <name>StyledToolBar</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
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
        <translation>支撐</translation>
    </message>
    <message>
        <source>Auto Support</source>
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>Support Grid</source>
        <translation>支撐網格</translation>
    </message>
    <message>
        <source>Maximum Angle</source>
        <translation>最大角度</translation>
    </message>
    <message>
        <source>Only add support to the hot bed</source>
        <translation>僅在熱床上新增支撐</translation>
    </message>
    <message>
        <source>Automatic Support</source>
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>Custom Support</source>
        <translation>自訂支撐</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Clear All Supports</source>
        <translation>清除所有支撐</translation>
    </message>
</context>
<context>
    <name>SupportPanelButton</name>
    <message>
        <source>Auto support</source>
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Manual support</source>
        <translation>手動支撐</translation>
    </message>
</context>
<context>
    <name>SupportTabPanel</name>
    <message>
        <source>Support Parameter</source>
        <translation>支撐參數</translation>
    </message>
    <message>
        <source>Support Grid</source>
        <translation>支撐網格</translation>
    </message>
    <message>
        <source>Side length</source>
        <translation>邊長</translation>
    </message>
    <message>
        <source>Maximum Angle</source>
        <translation>最大角度</translation>
    </message>
    <message>
        <source>Enter Angle</source>
        <translation>輸入角度</translation>
    </message>
    <message>
        <source>Only add support to the hot bed</source>
        <translation>僅在熱床上新增支撐</translation>
    </message>
    <message>
        <source>Automatic Support</source>
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>Custom Support</source>
        <translation>自訂支撐</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Clear All Supports</source>
        <translation>清除所有支撐</translation>
    </message>
    <message>
        <source>Back to Printer config</source>
        <translation>返回印表機設定</translation>
    </message>
    <message>
        <source>Start Slice</source>
        <translation>開始切片</translation>
    </message>
    <message>
        <source>Do you want to clear existing  supports before create new supports?</source>
        <translation>建立新支撐前是否清除現有支撐？</translation>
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
        <translation>雷射</translation>
    </message>
    <message>
        <source>Plotter</source>
        <translation>繪圖機</translation>
    </message>
</context>
<context>
    <name>TitleBarHost</name>
    <message>
        <source>Printer added: %1</source>
        <translation>已新增印表機：%1</translation>
    </message>
    <message>
        <source>The printer manager is not available</source>
        <translation>印表機管理器不可用</translation>
    </message>
    <message>
        <source>The language cannot be changed</source>
        <translation>無法切換語言</translation>
    </message>
    <message>
        <source>Region: China</source>
        <translation>地區：中國</translation>
    </message>
    <message>
        <source>Region: International</source>
        <translation>地區：國際</translation>
    </message>
</context>
<context>
    <name>ToolPanelButton</name>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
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
        <translation>移動</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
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
        <translation>上傳 G 碼</translation>
    </message>
    <message>
        <source>Plyvo Cloud</source>
        <translation>Plyvo 雲</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uploaded Successfully</source>
        <translation>上傳成功</translation>
    </message>
    <message>
        <source>View My Uploads</source>
        <translation>檢視我的上傳</translation>
    </message>
    <message>
        <source>Cloud Printing</source>
        <translation>雲列印</translation>
    </message>
</context>
<context>
    <name>UploadMessageDlg</name>
    <message>
        <source>message contect</source>
        <translation>訊息內容</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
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
        <translation>訊息</translation>
    </message>
</context>
<context>
    <name>UploadModelDlg</name>
    <message>
        <source>Upload Model</source>
        <translation>上傳模型</translation>
    </message>
    <message>
        <source>Rendering Blue</source>
        <translation>渲染藍色</translation>
    </message>
    <message>
        <source>Rendering Light Green</source>
        <translation>渲染淺綠色</translation>
    </message>
    <message>
        <source>Rendering Green</source>
        <translation>渲染綠色</translation>
    </message>
    <message>
        <source>Rendering Yellow</source>
        <translation>渲染黃色</translation>
    </message>
    <message>
        <source>Rendering Pink</source>
        <translation>渲染粉色</translation>
    </message>
    <message>
        <source>Plyvo Cloud</source>
        <translation>Plyvo 雲</translation>
    </message>
    <message>
        <source>Group Name:</source>
        <translation>組名稱：</translation>
    </message>
    <message>
        <source>Please enter the model group name</source>
        <translation>請輸入模型組名稱</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Please enter the model group description</source>
        <translation>請輸入模型組描述</translation>
    </message>
    <message>
        <source>Group Type:</source>
        <translation>組類型：</translation>
    </message>
    <message>
        <source>Rendering color:</source>
        <translation>渲染顏色：</translation>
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
        <translation>組合</translation>
    </message>
    <message>
        <source>License Type:</source>
        <translation>許可類型：</translation>
    </message>
    <message>
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Uploaded Successfully</source>
        <translation>上傳成功</translation>
    </message>
    <message>
        <source>View My Model</source>
        <translation>檢視我的模型</translation>
    </message>
</context>
<context>
    <name>UseInfoPrinterItem</name>
    <message>
        <source>Device Name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>Device ID:</source>
        <translation>裝置 ID：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>狀態：</translation>
    </message>
    <message>
        <source>TF Card Status:</source>
        <translation>TF 卡狀態：</translation>
    </message>
    <message>
        <source>Printer Status:</source>
        <translation>印表機狀態：</translation>
    </message>
</context>
<context>
    <name>UserCentreRelays</name>
    <message>
        <source>Models you upload, collect in the model library or buy show under My Model.</source>
        <translation>您上傳、在模型庫中收藏或購買的模型顯示在「我的模型」中。</translation>
    </message>
    <message>
        <source>Slices you upload from the preview and cloud slicing jobs show under My Slices.</source>
        <translation>您從預覽上傳的切片和雲切片任務顯示在「我的切片」中。</translation>
    </message>
</context>
<context>
    <name>UserCentreService</name>
    <message>
        <source>There is no demo account %1</source>
        <translation>沒有示範帳號 %1</translation>
    </message>
    <message>
        <source>The list could not be loaded: %1</source>
        <translation>無法載入清單：%1</translation>
    </message>
    <message>
        <source>The purchases of another user cannot be shown</source>
        <translation>無法顯示其他使用者的購買紀錄</translation>
    </message>
    <message>
        <source>The slice could not be deleted: the cloud does not answer</source>
        <translation>無法刪除切片：雲端沒有回應</translation>
    </message>
    <message>
        <source>The slice is no longer in your cloud space</source>
        <translation>切片已不在您的雲端空間中</translation>
    </message>
    <message>
        <source>The model is no longer in your cloud space</source>
        <translation>模型已不在您的雲端空間中</translation>
    </message>
    <message>
        <source>The model could not be deleted: the cloud does not answer</source>
        <translation>無法刪除模型：雲端沒有回應</translation>
    </message>
    <message>
        <source>The model is not among your favourites</source>
        <translation>該模型不在您的收藏中</translation>
    </message>
    <message>
        <source>The favourite could not be removed: the cloud does not answer</source>
        <translation>無法取消收藏：雲端沒有回應</translation>
    </message>
    <message>
        <source>Sign in to import slices</source>
        <translation>登入後才能匯入切片</translation>
    </message>
    <message>
        <source>The slice %1 could not be downloaded</source>
        <translation>無法下載切片 %1</translation>
    </message>
    <message>
        <source>The slice %1 is no longer in your cloud space</source>
        <translation>切片 %1 已不在您的雲端空間中</translation>
    </message>
    <message>
        <source>Slice %1 imported: the preview shows it</source>
        <translation>切片 %1 已匯入：預覽中顯示</translation>
    </message>
    <message>
        <source>The import stopped: the session ended</source>
        <translation>匯入已停止：工作階段已結束</translation>
    </message>
    <message>
        <source>Sign in to import models</source>
        <translation>登入後才能匯入模型</translation>
    </message>
    <message>
        <source>The model group %1 could not be downloaded</source>
        <translation>無法下載模型組 %1</translation>
    </message>
    <message>
        <source>The model group is no longer in your cloud space</source>
        <translation>模型組已不在您的雲端空間中</translation>
    </message>
    <message>
        <source>%1 imported: %2 models added to the plate</source>
        <translation>已匯入 %1：平台上新增了 %2 個模型</translation>
    </message>
    <message>
        <source>The link could not be made: the cloud does not answer</source>
        <translation>無法產生連結：雲端沒有回應</translation>
    </message>
    <message>
        <source>The device list could not be loaded: %1</source>
        <translation>無法載入裝置清單：%1</translation>
    </message>
</context>
<context>
    <name>UserInfoCardPage</name>
    <message>
        <source>How to add my models?</source>
        <translation>如何新增我的模型？</translation>
    </message>
    <message>
        <source>How to add my slices?</source>
        <translation>如何新增我的切片？</translation>
    </message>
</context>
<context>
    <name>UserInfoDeviceList</name>
    <message>
        <source>Online</source>
        <translation>線上</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>離線</translation>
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
        <translation>已連線</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Printing pause</source>
        <translation>列印暫停</translation>
    </message>
</context>
<context>
    <name>UserInfoDlg</name>
    <message>
        <source>Personal Center</source>
        <translation>個人中心</translation>
    </message>
    <message>
        <source>Copy link successfully!</source>
        <translation>複製連結成功！</translation>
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
        <translation>剩餘空間：</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>UserInfoLeftButton</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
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
        <translation>我的上傳</translation>
    </message>
    <message>
        <source>Cloud Slicing</source>
        <translation>雲切片</translation>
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
        <translation>我的購買</translation>
    </message>
    <message>
        <source>My Devices</source>
        <translation>我的裝置</translation>
    </message>
</context>
<context>
    <name>ViewCorner</name>
    <message>
        <source>Home view</source>
        <translation>主檢視</translation>
    </message>
</context>
<context>
    <name>ZSliderRange</name>
    <message>
        <source>Layers</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Lowest layer</source>
        <translation>最低層</translation>
    </message>
    <message>
        <source>Highest layer</source>
        <translation>最高層</translation>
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
        <translation>更新說明不可用</translation>
    </message>
    <message>
        <source>No G-code to upload: slice the models first</source>
        <translation>沒有可上傳的 G 碼：請先切片模型</translation>
    </message>
    <message>
        <source>The dialog "%1" is not available yet</source>
        <translation>對話方塊「%1」暫不可用</translation>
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
        <source>Build plate is empty: Model &gt; Standard Model adds one</source>
        <translation>平台為空：模型 &gt; 標準模型 可新增一個</translation>
    </message>
    <message>
        <source>%1 models, %2 selected</source>
        <translation>%1 個模型，已選 %2 個</translation>
    </message>
    <message>
        <source>View: %1 (turn %2°, height %3°)</source>
        <translation>檢視：%1（旋轉 %2°，高度 %3°）</translation>
    </message>
    <message>
        <source>free</source>
        <translation>免費</translation>
    </message>
    <message>
        <source>Model List</source>
        <translation>模型清單</translation>
    </message>
    <message>
        <source>Auto arrange: %1 models</source>
        <translation>自動擺放：%1 個模型</translation>
    </message>
    <message>
        <source>Upload to Plyvo Cloud: %1 selected models</source>
        <translation>上傳到 Plyvo 雲：已選 %1 個模型</translation>
    </message>
    <message>
        <source>Upload a local model file to Plyvo Cloud</source>
        <translation>上傳本地模型檔案到 Plyvo 雲</translation>
    </message>
</context>
</TS>
