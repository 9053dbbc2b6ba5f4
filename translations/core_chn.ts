<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Chinese</name>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
</context>
<context>
    <name>English</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>检测到船舶机务管理系统已经在运行
只能运行一个实例！</source>
        <translation>检测到约万船舶技术管理系统已经在运行
只能运行一个实例！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>InstallToMenuBar</source>
        <translation>安装菜单</translation>
    </message>
    <message>
        <source>MenuBar为空。</source>
        <translation>菜单栏为空。</translation>
    </message>
</context>
<context>
    <name>Title</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>YVChangePwdWin</name>
    <message>
        <source>Change User Password</source>
        <translation>修改用户密码</translation>
    </message>
</context>
<context>
    <name>YVEquCounterTimeSumAdd</name>
    <message>
        <source>sum time can not large than count time.</source>
        <translation>累计时间不能大于区间时间。</translation>
    </message>
    <message>
        <source>These hours overlap the time sum from %1 to %2: the same hours cannot be counted twice.</source>
        <translation>这段时间与 %1 至 %2 的运行时间记录重叠：同一段时间不能计算两次。</translation>
    </message>
    <message>
        <source>The end time lies after today: running hours are booked once they have run.</source>
        <translation>结束时间晚于今天：运行时间只能在运行之后登记。</translation>
    </message>
</context>
<context>
    <name>YVLoginWin</name>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Yorvan Tivora - login</source>
        <translation>约万船舶技术管理系统 - 登录</translation>
    </message>
</context>
<context>
    <name>YVQAboutBox</name>
    <message>
        <source>About Yorvan Tivora</source>
        <translation>关于约万船舶技术管理系统</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Yorvan Tivora&lt;/h2&gt;&lt;p&gt;Fleet technical management: equipment and planned maintenance, work orders, spare parts, materials, warehouses, repair, certificates, crew, voyages and finance, for the office ashore and the ships at sea.&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</source>
        <translation>&lt;h2&gt;约万船舶技术管理系统&lt;/h2&gt;&lt;p&gt;船队技术管理：设备与计划保养、工单、备件、物料、仓库、修理、证书、船员、航次与财务，服务于岸基办公室和海上船舶。&lt;/p&gt;&lt;p&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Warning: this program is protected by copyright law. Unauthorized reproduction or distribution of this program, or any portion of it, may result in severe civil and criminal penalties.</source>
        <translation>警告：本程序受著作权法保护。未经授权复制或传播本程序或其任何部分，可能导致严厉的民事和刑事处罚。</translation>
    </message>
</context>
<context>
    <name>YVQAction</name>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>YVQAppWinBase</name>
    <message>
        <source>Child windows exist, could not close.
</source>
        <translation>存在子窗口，无法关闭。
</translation>
    </message>
    <message>
        <source>Saved Message</source>
        <translation>保存提示</translation>
    </message>
    <message>
        <source>Content has been modified.
Do you want to save your changes?</source>
        <translation>内容已修改。
是否保存修改？</translation>
    </message>
</context>
<context>
    <name>YVQApplySheets</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>It will creat apply information after you click copy button,Are you sure to copy apply information?</source>
        <translation>复制将生成一张新的申请单，确定要复制该申请吗？</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>Aps. Code</source>
        <translation>申请单号</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Apply Department Name</source>
        <translation>申请部门</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Wanted Date</source>
        <translation>需求日期</translation>
    </message>
    <message>
        <source>Wanted Address</source>
        <translation>需求地点</translation>
    </message>
    <message>
        <source>Aps. Status</source>
        <translation>申请状态</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Submitted</source>
        <translation>已提交</translation>
    </message>
    <message>
        <source>Approved</source>
        <translation>已审批</translation>
    </message>
    <message>
        <source>submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Apply Department</source>
        <translation>申请部门</translation>
    </message>
    <message>
        <source>Wanted Place</source>
        <translation>需求地点</translation>
    </message>
    <message>
        <source>Apply Reason</source>
        <translation>申请原因</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please ensure wanted date not earlier than apply date.</source>
        <translation>需求日期不能早于申请日期。</translation>
    </message>
    <message>
        <source>Please select a department.</source>
        <translation>请选择部门。</translation>
    </message>
    <message>
        <source>Department can not be null</source>
        <translation>部门不能为空</translation>
    </message>
    <message>
        <source>Please input applicant.</source>
        <translation>请输入申请人。</translation>
    </message>
    <message>
        <source>An applicant can&apos;t be null,length limited in 100 characters.</source>
        <translation>申请人不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Add Application Detail</source>
        <translation>新增申请明细</translation>
    </message>
    <message>
        <source>Edit Application Detail</source>
        <translation>编辑申请明细</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Quantity Unit</source>
        <translation>数量单位</translation>
    </message>
    <message>
        <source>Special Request</source>
        <translation>特殊要求</translation>
    </message>
    <message>
        <source>Aps. code</source>
        <translation>申请单号</translation>
    </message>
    <message>
        <source>Founder</source>
        <translation>创建人</translation>
    </message>
    <message>
        <source>Create Time</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Apply Status</source>
        <translation>申请状态</translation>
    </message>
</context>
<context>
    <name>YVQBorrow</name>
    <message>
        <source>Not Installed</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: its module is not installed.</source>
        <translation>无法打开“%1”：其模块未安装。</translation>
    </message>
</context>
<context>
    <name>YVQCommonPickers</name>
    <message>
        <source>Ship Duties Code</source>
        <translation>职务编码</translation>
    </message>
    <message>
        <source>Ship Duties Name</source>
        <translation>职务名称</translation>
    </message>
    <message>
        <source>Maker Code</source>
        <translation>制造商编码</translation>
    </message>
    <message>
        <source>Vendor Code</source>
        <translation>供应商编码</translation>
    </message>
    <message>
        <source>Maker Name</source>
        <translation>制造商名称</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>供应商名称</translation>
    </message>
    <message>
        <source>Vendors are made in System Settings: Vendors.</source>
        <translation>供应商在“系统设置 &gt; 供应商”中添加。</translation>
    </message>
</context>
<context>
    <name>YVQDataList</name>
    <message>
        <source>Search</source>
        <translation>查询</translation>
    </message>
</context>
<context>
    <name>YVQDataListView</name>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>首页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>末页</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>All Display</source>
        <translation>全部显示</translation>
    </message>
    <message>
        <source>Please input page which will go to.</source>
        <translation>请输入要跳转的页码。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>This page can&apos;t be more than page count.</source>
        <translation>页码不能大于总页数。</translation>
    </message>
</context>
<context>
    <name>YVQDateSections</name>
    <message>
        <source>&quot;%1&quot; is not a date: type it as %2 or %3.</source>
        <translation>“%1”不是日期：请按 %2 或 %3 的格式输入。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>YVQDeptTree</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Dept Tree</source>
        <translation>部门树</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No right for this dept</source>
        <translation>您没有此部门的权限</translation>
    </message>
    <message>
        <source>Please select a Dept</source>
        <translation>请选择一个部门</translation>
    </message>
    <message>
        <source>Only a department can be taken: a company, fleet or ship is none. Departments are made in Crew Management: Organization.</source>
        <translation>只能选择部门：公司、船队或船舶都不是部门。部门在“船员管理 &gt; 组织机构”中添加。</translation>
    </message>
</context>
<context>
    <name>YVQFileInput</name>
    <message>
        <source>Browse File</source>
        <translation>浏览文件</translation>
    </message>
    <message>
        <source>The file could not be sent.</source>
        <translation>文件未能发送。</translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation>未保存任何内容，请重试。</translation>
    </message>
    <message>
        <source>The server did not say where it stored the file.</source>
        <translation>服务器未告知文件的存放位置。</translation>
    </message>
</context>
<context>
    <name>YVQFilePreview</name>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Restore Size</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>YVQGraphPreview</name>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>bmp(*.bmp);;jpg(*.jpg);;png(*.png)</source>
        <translation>BMP 图像(*.bmp);;JPG 图像(*.jpg);;PNG 图像(*.png)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Nothing to save.</source>
        <translation>没有可保存的内容。</translation>
    </message>
    <message>
        <source>File name is not correct.</source>
        <translation>文件名不正确。</translation>
    </message>
    <message>
        <source>Cannot open file to save.</source>
        <translation>无法打开文件进行保存。</translation>
    </message>
    <message>
        <source>Success to saveAs another.</source>
        <translation>另存成功。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Failed to saveAs another.</source>
        <translation>另存失败。</translation>
    </message>
</context>
<context>
    <name>YVQHelpWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The help page %1 is not installed.</source>
        <translation>帮助页面 %1 未安装。</translation>
    </message>
</context>
<context>
    <name>YVQInfoToolBar</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
</context>
<context>
    <name>YVQLinkEditor</name>
    <message>
        <source>%1 of %2 changes could not be saved.</source>
        <translation>%2 项修改中有 %1 项未能保存。</translation>
    </message>
    <message>
        <source>Please select the child types below:</source>
        <translation>请在下面选择：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>A removal could not be sent.</source>
        <translation>有一项删除请求未能发出。</translation>
    </message>
    <message>
        <source>An addition could not be sent.</source>
        <translation>有一项添加请求未能发出。</translation>
    </message>
    <message>
        <source>Nothing could be saved.</source>
        <translation>没有保存任何内容。</translation>
    </message>
    <message>
        <source>The server refused a change.</source>
        <translation>服务器拒绝了一项修改。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Some changes could not be saved.</source>
        <translation>部分修改未能保存。</translation>
    </message>
</context>
<context>
    <name>YVQMainActionManager</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Could not read or find the contents document.Please contractthe administrator because you  maybe have not authority.</source>
        <translation>无法读取或找不到菜单文件，您可能没有权限，请联系管理员。</translation>
    </message>
    <message>
        <source>Waring</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Current version not support.</source>
        <translation>当前版本不支持此功能。</translation>
    </message>
</context>
<context>
    <name>YVQMainMenuTree</name>
    <message>
        <source>Business Navigation</source>
        <translation>业务导航</translation>
    </message>
</context>
<context>
    <name>YVQMainWindow</name>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>Lock System</source>
        <translation>锁定系统</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to get the website of the online support.</source>
        <translation>无法获取在线支持的网址。</translation>
    </message>
    <message>
        <source>The address of the online support is not a web address.</source>
        <translation>在线支持的地址不是网址。</translation>
    </message>
    <message>
        <source>Work Station</source>
        <translation>工作台</translation>
    </message>
    <message>
        <source>Yorvan Tivora</source>
        <translation>约万船舶技术管理系统</translation>
    </message>
    <message>
        <source>work station</source>
        <translation>工作台</translation>
    </message>
    <message>
        <source>lock system</source>
        <translation>锁定系统</translation>
    </message>
    <message>
        <source>change user</source>
        <translation>切换用户</translation>
    </message>
    <message>
        <source>&amp;Password</source>
        <translation>密码(&amp;P)</translation>
    </message>
    <message>
        <source>change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>Exit the application</source>
        <translation>退出系统</translation>
    </message>
    <message>
        <source>Tile Windows</source>
        <translation>平铺窗口</translation>
    </message>
    <message>
        <source>Tile all the windows</source>
        <translation>平铺所有窗口</translation>
    </message>
    <message>
        <source>Cascade Windows</source>
        <translation>层叠窗口</translation>
    </message>
    <message>
        <source>Cascade all the windows</source>
        <translation>层叠所有窗口</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Close the active window</source>
        <translation>关闭当前窗口</translation>
    </message>
    <message>
        <source>Close &amp;All</source>
        <translation>全部关闭(&amp;A)</translation>
    </message>
    <message>
        <source>Close all the windows</source>
        <translation>关闭所有窗口</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Vista</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>&amp;Help Contents</source>
        <translation>帮助目录(&amp;H)</translation>
    </message>
    <message>
        <source>Show the application&apos;s help info</source>
        <translation>显示系统帮助</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>Show the application&apos;s About box</source>
        <translation>显示关于对话框</translation>
    </message>
    <message>
        <source>&amp;Instance</source>
        <translation>实例(&amp;I)</translation>
    </message>
    <message>
        <source>Show the application&apos;s instance information</source>
        <translation>显示实例信息</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>更新(&amp;U)</translation>
    </message>
    <message>
        <source>Show the application&apos;s update process</source>
        <translation>显示更新过程</translation>
    </message>
    <message>
        <source>Online &amp;Support</source>
        <translation>在线支持(&amp;S)</translation>
    </message>
    <message>
        <source>Show the application&apos;s online support</source>
        <translation>显示在线支持</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Ctrl+F2</source>
        <translation>Ctrl+F2</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>索引(&amp;I)</translation>
    </message>
    <message>
        <source> Ready</source>
        <translation> 就绪</translation>
    </message>
    <message>
        <source>Open Window</source>
        <translation>打开窗口</translation>
    </message>
    <message>
        <source>Refresh Work Station</source>
        <translation>刷新工作台</translation>
    </message>
    <message>
        <source>Win&amp;dows</source>
        <translation>窗口(&amp;D)</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Login Time</source>
        <translation>登录时间</translation>
    </message>
    <message>
        <source>Login IP</source>
        <translation>登录IP</translation>
    </message>
    <message>
        <source>Load menu failed.</source>
        <translation>加载菜单失败。</translation>
    </message>
    <message>
        <source>OnLine &amp;Support</source>
        <translation>在线支持(&amp;S)</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>修改用户密码</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Please close the program before updating, are you sure to exit now?</source>
        <translation>更新前需要关闭程序，确定现在退出吗？</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>确定要退出系统吗？</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>实例</translation>
    </message>
    <message>
        <source>The instance program is not installed, so there is nothing to show.</source>
        <translation>未安装实例程序，因此没有可显示的内容。</translation>
    </message>
    <message>
        <source>Online Support</source>
        <translation>在线支持</translation>
    </message>
    <message>
        <source>No online support is set up for this installation.</source>
        <translation>本安装未设置在线支持。</translation>
    </message>
</context>
<context>
    <name>YVQMessageBox</name>
    <message>
        <source>Message:</source>
        <translation>消息：</translation>
    </message>
    <message>
        <source>DetailedMessage:</source>
        <translation>详细信息：</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>错误代码：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>success</source>
        <comment>a request&apos;s status</comment>
        <translation>成功</translation>
    </message>
    <message>
        <source>failed</source>
        <comment>a request&apos;s status</comment>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>YVQModuleApp</name>
    <message>
        <source>Not Built Yet</source>
        <translation>尚未建成</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: its window is not built yet.</source>
        <translation>无法打开“%1”：其窗口尚未建成。</translation>
    </message>
</context>
<context>
    <name>YVQMoneyEdit</name>
    <message>
        <source>Money</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Please input disburse expense.</source>
        <translation>请输入支出金额。</translation>
    </message>
    <message>
        <source>Please select currency name.</source>
        <translation>请选择币种。</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>折合</translation>
    </message>
    <message>
        <source>Please ipunt count amount.</source>
        <translation>请输入折合金额。</translation>
    </message>
    <message>
        <source>Wan Yuan</source>
        <translation>万元</translation>
    </message>
    <message>
        <source>Wan %1</source>
        <translation>万%1</translation>
    </message>
    <message>
        <source>Yuan</source>
        <translation>元</translation>
    </message>
</context>
<context>
    <name>YVQNoticeLine</name>
    <message>
        <source>Could not be read.</source>
        <translation>无法读取。</translation>
    </message>
    <message>
        <source>Could not be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
</context>
<context>
    <name>YVQPickerWin</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>YVQRecordDetailPane</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>YVQRecordDialog</name>
    <message>
        <source>The request could not be sent.</source>
        <translation>请求无法发送。</translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation>未保存任何内容，请重试。</translation>
    </message>
    <message>
        <source>The data could not be loaded.</source>
        <translation>数据无法加载。</translation>
    </message>
    <message>
        <source>The record could not be found.</source>
        <translation>找不到该记录。</translation>
    </message>
    <message>
        <source>It may have been deleted meanwhile.</source>
        <translation>它可能已被删除。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The server did not say which number the record has.</source>
        <translation>服务器没有返回该记录的编号。</translation>
    </message>
    <message>
        <source>Its lines cannot be added. Please look for it in the list before saving again.</source>
        <translation>无法添加其明细。再次保存前请先在列表中查找该记录。</translation>
    </message>
    <message>
        <source>The unit&apos;s standard is no unit: give the number of the unit it is measured against.</source>
        <translation>单位的标准单位不存在：请填写用来度量它的单位的编号。</translation>
    </message>
    <message>
        <source>The unit&apos;s standard leads back to the unit itself: measure it against a unit that does not.</source>
        <translation>单位的标准单位又回到该单位本身：请用不会回到它的单位来度量。</translation>
    </message>
    <message>
        <source>The unit is longer than the calendar reaches: a unit of time holds at most a thousand years.</source>
        <translation>单位长度超出日历范围：一个时间单位最多一千年。</translation>
    </message>
    <message>
        <source>The unit is a base unit of time: its standard is its own number and its exchange 1.</source>
        <translation>该单位是时间的基本单位：其标准单位是它自己的编号，换算值为1。</translation>
    </message>
    <message>
        <source>The chosen unit gives no length of time: choose a unit whose standard and exchange say how long it is.</source>
        <translation>所选单位没有时间长度：请选择其标准单位和换算值能说明时长的单位。</translation>
    </message>
    <message>
        <source>A cycle must be a number above 0.</source>
        <translation>周期必须是大于0的数。</translation>
    </message>
    <message>
        <source>The unit&apos;s exchange must be a number above 0.</source>
        <translation>单位的换算值必须是大于0的数。</translation>
    </message>
    <message>
        <source>Please input the %1.</source>
        <translation>请输入%1。</translation>
    </message>
</context>
<context>
    <name>YVQRecordListPane</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>This cannot be done while the status is &quot;%1&quot;.</source>
        <translation>状态为“%1”时不能进行此操作。</translation>
    </message>
    <message>
        <source>This list is shared by all companies: only a user holding the system&apos;s own rights may change it.</source>
        <translation>此列表由所有公司共用：只有拥有系统权限的用户才能修改。</translation>
    </message>
</context>
<context>
    <name>YVQRecordWizard</name>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The request could not be sent.</source>
        <translation>请求无法发送。</translation>
    </message>
    <message>
        <source>Nothing has been saved. Please try again.</source>
        <translation>未保存任何内容，请重试。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>YVQRequestCache</name>
    <message>
        <source>unknow error</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>YVQSearch</name>
    <message>
        <source>GO</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>YVQSearchEdit</name>
    <message>
        <source>failed to connect(timer, SIGNAL(timeout()), this, SLOT(update()))</source>
        <translation>连接失败：connect(timer, SIGNAL(timeout()), this, SLOT(update()))</translation>
    </message>
    <message>
        <source>Search text here...</source>
        <translation>在此输入查询内容...</translation>
    </message>
</context>
<context>
    <name>YVQSelectList</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Select List</source>
        <translation>选择列表</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a Item !</source>
        <translation>请选择一项！</translation>
    </message>
    <message>
        <source>Please select a Item</source>
        <translation>请选择一项</translation>
    </message>
</context>
<context>
    <name>YVQSelectListWin</name>
    <message>
        <source>Select List</source>
        <translation>选择列表</translation>
    </message>
</context>
<context>
    <name>YVQSendSheetList</name>
    <message>
        <source>There are no detail ,you can not commit.</source>
        <translation>没有明细，不能发送。</translation>
    </message>
    <message>
        <source>There are no detail ,you can not commit.please add detail.</source>
        <translation>没有明细，不能发送。请先添加明细。</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
</context>
<context>
    <name>YVQSendSheets</name>
    <message>
        <source>Not sent</source>
        <translation>未发送</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>已发送</translation>
    </message>
    <message>
        <source>New Sds By Aps</source>
        <translation>由申请单生成发送单</translation>
    </message>
    <message>
        <source>Start Aps</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Please select a sds</source>
        <translation>请选择发送单</translation>
    </message>
    <message>
        <source>Physical Number</source>
        <translation>单据编号</translation>
    </message>
    <message>
        <source>Please input physical number of the sds.</source>
        <translation>请输入发送单的单据编号。</translation>
    </message>
    <message>
        <source>Send Date</source>
        <translation>发送日期</translation>
    </message>
    <message>
        <source>Please select a send date.</source>
        <translation>请选择发送日期。</translation>
    </message>
    <message>
        <source>Receive Address</source>
        <translation>接收地址</translation>
    </message>
    <message>
        <source>Please input receive address.</source>
        <translation>请输入接收地址。</translation>
    </message>
    <message>
        <source>Receive Date</source>
        <translation>接收日期</translation>
    </message>
    <message>
        <source>Please select a receive date.</source>
        <translation>请选择接收日期。</translation>
    </message>
    <message>
        <source>Vender</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Please input a Operator.</source>
        <translation>请输入操作人。</translation>
    </message>
    <message>
        <source>Receiver</source>
        <translation>接收人</translation>
    </message>
    <message>
        <source>Please input a receiver.</source>
        <translation>请输入接收人。</translation>
    </message>
    <message>
        <source>Receiver Department</source>
        <translation>接收部门</translation>
    </message>
    <message>
        <source>Please select a receiver Department.</source>
        <translation>请选择接收部门。</translation>
    </message>
    <message>
        <source>Contact Person</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Please input contact person.</source>
        <translation>请输入联系人。</translation>
    </message>
    <message>
        <source>Contact Phone</source>
        <translation>联系电话</translation>
    </message>
    <message>
        <source>Please input contact person phone.</source>
        <translation>请输入联系人电话。</translation>
    </message>
    <message>
        <source>Contact Fax</source>
        <translation>联系传真</translation>
    </message>
    <message>
        <source>Please input contact person fax.</source>
        <translation>请输入联系人传真。</translation>
    </message>
    <message>
        <source>Post Code</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Please input contact post code.</source>
        <translation>请输入邮政编码。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input a physical number.</source>
        <translation>请输入单据编号。</translation>
    </message>
    <message>
        <source>Please ensure receive date not earlier than send date.</source>
        <translation>请确保接收日期不早于发送日期。</translation>
    </message>
    <message>
        <source>Please select receive department.</source>
        <translation>请选择接收部门。</translation>
    </message>
    <message>
        <source>Add Sds</source>
        <translation>添加发送单</translation>
    </message>
    <message>
        <source>Edit Sds</source>
        <translation>编辑发送单</translation>
    </message>
    <message>
        <source>The piece of sds has already start.</source>
        <translation>该发送单已发送。</translation>
    </message>
    <message>
        <source>The piece of sds has already start.you can not edit.</source>
        <translation>该发送单已发送，不能编辑。</translation>
    </message>
    <message>
        <source>The piece of sds has already start.you can not delete.</source>
        <translation>该发送单已发送，不能删除。</translation>
    </message>
    <message>
        <source>physical number can not be null, length limited to 100 characters.</source>
        <translation>单据编号不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Please input a receive.</source>
        <translation>请输入接收人。</translation>
    </message>
    <message>
        <source>Receiver can not be null, length limited to 100 characters.</source>
        <translation>接收人不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Sds. Code</source>
        <translation>发送单号</translation>
    </message>
    <message>
        <source>Sds. Status</source>
        <translation>发送单状态</translation>
    </message>
    <message>
        <source>Department Name</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Add Sds Detail</source>
        <translation>添加发送单明细</translation>
    </message>
    <message>
        <source>Edit Sds Detail</source>
        <translation>编辑发送单明细</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a unit</source>
        <translation>请选择单位</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>New Send Sheet</source>
        <translation>新建发送单</translation>
    </message>
    <message>
        <source>Please select aps.</source>
        <translation>请选择申请单。</translation>
    </message>
    <message>
        <source>Apply sheet is empty.</source>
        <translation>没有可用的申请单。</translation>
    </message>
    <message>
        <source>Approve Cost Unit</source>
        <translation>批准费用币种</translation>
    </message>
    <message>
        <source>Please select sds.</source>
        <translation>请选择要发送的明细。</translation>
    </message>
    <message>
        <source>Apply sheet detail is empty.</source>
        <translation>没有可用的申请明细。</translation>
    </message>
    <message>
        <source>Left to Send</source>
        <translation>尚余待发数量</translation>
    </message>
</context>
<context>
    <name>YVQShipList</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Ship Number</source>
        <translation>船舶编号</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>船舶中文名</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>请选择一艘船舶</translation>
    </message>
    <message>
        <source>YVQShipList</source>
        <translation>船舶列表</translation>
    </message>
</context>
<context>
    <name>YVQShipListWin</name>
    <message>
        <source>Ship List</source>
        <translation>船舶列表</translation>
    </message>
</context>
<context>
    <name>YVQShipSelect</name>
    <message>
        <source>Ship</source>
        <translation>船舶</translation>
    </message>
</context>
<context>
    <name>YVQShipStock</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Entity Number</source>
        <translation>实体编号</translation>
    </message>
    <message>
        <source>Org. Name</source>
        <translation>组织名称</translation>
    </message>
    <message>
        <source>InOut Way</source>
        <translation>出入库方式</translation>
    </message>
    <message>
        <source>InOut Quantity</source>
        <translation>出入库数量</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>InOut Time</source>
        <translation>出入库时间</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作人</translation>
    </message>
    <message>
        <source>Add Ship Setting</source>
        <translation>新增船舶设置</translation>
    </message>
    <message>
        <source>Edit Ship Setting</source>
        <translation>编辑船舶设置</translation>
    </message>
    <message>
        <source>Material Retain Amount</source>
        <translation>保有数量</translation>
    </message>
    <message>
        <source>Please input retain amount of the material.</source>
        <translation>请输入保有数量。</translation>
    </message>
    <message>
        <source>Material Min Amount</source>
        <translation>最低数量</translation>
    </message>
    <message>
        <source>Please input min amount of the material.</source>
        <translation>请输入最低数量。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the remark.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>A name of prt. can not be null.</source>
        <translation>名称不能为空。</translation>
    </message>
    <message>
        <source>Please input retain amount.</source>
        <translation>请输入保有数量。</translation>
    </message>
    <message>
        <source>A retain amount. can not be null.</source>
        <translation>保有数量不能为空。</translation>
    </message>
    <message>
        <source>Retain amount should pass 0.</source>
        <translation>保有数量必须大于0。</translation>
    </message>
    <message>
        <source>Please input min amount.</source>
        <translation>请输入最低数量。</translation>
    </message>
    <message>
        <source>A min amount. can not be null.</source>
        <translation>最低数量不能为空。</translation>
    </message>
    <message>
        <source>Min amount should pass 0.</source>
        <translation>最低数量必须大于0。</translation>
    </message>
    <message>
        <source>The Min Amount can not large than Retain Amount.</source>
        <translation>最低数量不能大于保有数量。</translation>
    </message>
</context>
<context>
    <name>YVQTransitionDialog</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Approve Comments</source>
        <translation>审批意见</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>审批</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>驳回</translation>
    </message>
</context>
<context>
    <name>YVQWebLinkPage</name>
    <message>
        <source>The page asks to open this address in your web browser:
%1

Open it?</source>
        <translation>此页面要求在网页浏览器中打开以下地址：
%1

是否打开？</translation>
    </message>
    <message>
        <source>Open in Web Browser</source>
        <translation>在网页浏览器中打开</translation>
    </message>
</context>
<context>
    <name>YVQWorkStation</name>
    <message>
        <source>Work Order Sheet</source>
        <translation>工单</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Apply Sheet</source>
        <translation>申请单</translation>
    </message>
    <message>
        <source>Pending Approve Item</source>
        <translation>待审批事项</translation>
    </message>
    <message>
        <source>Work Station</source>
        <translation>工作台</translation>
    </message>
    <message>
        <source>AgencyIssues</source>
        <translation>待办事项</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>- not refreshed</source>
        <translation>- 未刷新</translation>
    </message>
    <message>
        <source>The list could not be refreshed; it shows the last answer.</source>
        <translation>列表刷新失败，显示的是上次的结果。</translation>
    </message>
    <message>
        <source>The list could not be refreshed: %1</source>
        <translation>列表刷新失败：%1</translation>
    </message>
    <message>
        <source>Aps. Code</source>
        <translation>申请单号</translation>
    </message>
    <message>
        <source>Apply Date</source>
        <translation>申请日期</translation>
    </message>
    <message>
        <source>Aps. Status</source>
        <translation>申请单状态</translation>
    </message>
    <message>
        <source>Apply Depart</source>
        <translation>申请部门</translation>
    </message>
    <message>
        <source>Plan Name</source>
        <translation>计划名称</translation>
    </message>
    <message>
        <source>Plan Year</source>
        <translation>计划年度</translation>
    </message>
    <message>
        <source>Ship Name</source>
        <translation>船舶名称</translation>
    </message>
    <message>
        <source>Plan Status</source>
        <translation>计划状态</translation>
    </message>
    <message>
        <source>Applicant</source>
        <translation>申请人</translation>
    </message>
    <message>
        <source>Apply Type</source>
        <translation>申请类型</translation>
    </message>
    <message>
        <source>Apply Context</source>
        <translation>申请内容</translation>
    </message>
    <message>
        <source>Apply Status</source>
        <translation>申请状态</translation>
    </message>
    <message>
        <source>Account Code</source>
        <translation>账单编号</translation>
    </message>
    <message>
        <source>Account Status</source>
        <translation>账单状态</translation>
    </message>
    <message>
        <source>Account Cost</source>
        <translation>账单金额</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>币种</translation>
    </message>
    <message>
        <source>Wos. Code</source>
        <translation>工单编号</translation>
    </message>
    <message>
        <source>Wos. Name</source>
        <translation>工单名称</translation>
    </message>
    <message>
        <source>Plan Date</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>You have new wos information.</source>
        <translation>您有新的工单信息。</translation>
    </message>
    <message>
        <source>Certificate Out Of Date Alarm</source>
        <translation>证书过期提醒</translation>
    </message>
    <message>
        <source>Crt.Code</source>
        <translation>证书编号</translation>
    </message>
    <message>
        <source>Crt.Name</source>
        <translation>证书名称</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Crt Out Of Date</source>
        <translation>证书过期</translation>
    </message>
    <message>
        <source>You have new crt out of date information.</source>
        <translation>您有新的证书过期信息。</translation>
    </message>
    <message>
        <source>Certificate Check Alarm</source>
        <translation>证书检验提醒</translation>
    </message>
    <message>
        <source>NextDate</source>
        <translation>下次日期</translation>
    </message>
    <message>
        <source>Check Type</source>
        <translation>检验类型</translation>
    </message>
    <message>
        <source>Crt Check Alarm</source>
        <translation>证书检验提醒</translation>
    </message>
    <message>
        <source>You have new crt check alarm information.</source>
        <translation>您有新的证书检验提醒信息。</translation>
    </message>
    <message>
        <source>Warehouse Stock Alarm</source>
        <translation>仓库库存提醒</translation>
    </message>
    <message>
        <source>Warehouse Name</source>
        <translation>仓库名称</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Stock Quantity</source>
        <translation>库存数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Whs Stock</source>
        <translation>仓库库存</translation>
    </message>
    <message>
        <source>You have new whs stock alarm information.</source>
        <translation>您有新的仓库库存提醒信息。</translation>
    </message>
    <message>
        <source>Ship Part Alarm</source>
        <translation>船舶备件提醒</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Part Stock Quantity</source>
        <translation>备件库存数量</translation>
    </message>
    <message>
        <source>Ship Part</source>
        <translation>船舶备件</translation>
    </message>
    <message>
        <source>You have new ship part alarm information.</source>
        <translation>您有新的船舶备件提醒信息。</translation>
    </message>
    <message>
        <source>Ship Material Alarm</source>
        <translation>船舶物料提醒</translation>
    </message>
    <message>
        <source>Mtr. Name</source>
        <translation>物料名称</translation>
    </message>
    <message>
        <source>Ship Mtr</source>
        <translation>船舶物料</translation>
    </message>
    <message>
        <source>You have new ship mtr alarm information.</source>
        <translation>您有新的船舶物料提醒信息。</translation>
    </message>
    <message>
        <source>Part Apply</source>
        <translation>备件申请</translation>
    </message>
    <message>
        <source>Prt Apply</source>
        <translation>备件申请</translation>
    </message>
    <message>
        <source>You have new prt apply information.</source>
        <translation>您有新的备件申请信息。</translation>
    </message>
    <message>
        <source>Material Apply</source>
        <translation>物料申请</translation>
    </message>
    <message>
        <source>Mtr Apply</source>
        <translation>物料申请</translation>
    </message>
    <message>
        <source>You have new mtr apply information.</source>
        <translation>您有新的物料申请信息。</translation>
    </message>
    <message>
        <source>Repair Plan Apply</source>
        <translation>修理计划申请</translation>
    </message>
    <message>
        <source>You have new repair plan apply information.</source>
        <translation>您有新的修理计划申请信息。</translation>
    </message>
    <message>
        <source>Person Apply</source>
        <translation>人员申请</translation>
    </message>
    <message>
        <source>You have new person apply information.</source>
        <translation>您有新的人员申请信息。</translation>
    </message>
    <message>
        <source>Ship Budget Apply</source>
        <translation>船舶预算申请</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>End Date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Budget Status Name</source>
        <translation>预算状态</translation>
    </message>
    <message>
        <source>You have new ship budget apply information.</source>
        <translation>您有新的船舶预算申请信息。</translation>
    </message>
    <message>
        <source>Bill Apply</source>
        <translation>账单申请</translation>
    </message>
    <message>
        <source>You have new bill apply information.</source>
        <translation>您有新的账单申请信息。</translation>
    </message>
    <message>
        <source>Part Approve</source>
        <translation>备件审批</translation>
    </message>
    <message>
        <source>Prt Approve</source>
        <translation>备件审批</translation>
    </message>
    <message>
        <source>You have new prt approve information.</source>
        <translation>您有新的备件审批信息。</translation>
    </message>
    <message>
        <source>Material Approve</source>
        <translation>物料审批</translation>
    </message>
    <message>
        <source>Mtr Approve</source>
        <translation>物料审批</translation>
    </message>
    <message>
        <source>You have new mtr approve information.</source>
        <translation>您有新的物料审批信息。</translation>
    </message>
    <message>
        <source>Repair Plan Approve</source>
        <translation>修理计划审批</translation>
    </message>
    <message>
        <source>You have new repair plan approve information.</source>
        <translation>您有新的修理计划审批信息。</translation>
    </message>
    <message>
        <source>Person Approve</source>
        <translation>人员审批</translation>
    </message>
    <message>
        <source>You have new person approve information.</source>
        <translation>您有新的人员审批信息。</translation>
    </message>
    <message>
        <source>Ship Budget Approve</source>
        <translation>船舶预算审批</translation>
    </message>
    <message>
        <source>You have new ship budget approve information.</source>
        <translation>您有新的船舶预算审批信息。</translation>
    </message>
    <message>
        <source>Bill Approve</source>
        <translation>账单审批</translation>
    </message>
    <message>
        <source>You have new bill approve information.</source>
        <translation>您有新的账单审批信息。</translation>
    </message>
    <message numerus="yes">
        <source>It is asked for again in %n second(s).</source>
        <translation>
            <numerusform>%n 秒后将再次请求。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>YVQWorkbench</name>
    <message>
        <source>Off Line</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>Session timeout, or the user has already logged in elsewhere.
Do you want to login again or not?</source>
        <translation>会话超时，或该用户已在别处登录。
是否重新登录？</translation>
    </message>
    <message>
        <source>Fleet technical management</source>
        <translation>船队技术管理</translation>
    </message>
    <message>
        <source>Starting ...</source>
        <translation>正在启动……</translation>
    </message>
</context>
<context>
    <name>YVQWorkflowCommands</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This cannot be done while the status is &quot;%1&quot;.</source>
        <translation>状态为“%1”时不能进行此操作。</translation>
    </message>
</context>
<context>
    <name>YVQWorkflowHistory</name>
    <message>
        <source>Apply Time</source>
        <translation>申请时间</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>意见</translation>
    </message>
    <message>
        <source>Operater</source>
        <translation>操作人</translation>
    </message>
</context>
<context>
    <name>YVTIVChangePwd</name>
    <message>
        <source>Old password</source>
        <translation>原密码</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>old password and new password can not be same.</source>
        <translation>新密码不能与原密码相同。</translation>
    </message>
    <message>
        <source>new password and confirm new password is not the same.</source>
        <translation>两次输入的新密码不一致。</translation>
    </message>
    <message>
        <source>success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>password changed successfully</source>
        <translation>密码修改成功</translation>
    </message>
    <message>
        <source>failed to change password: %1</source>
        <translation>修改密码失败：%1</translation>
    </message>
</context>
<context>
    <name>YVTIVlogin</name>
    <message>
        <source>User Name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>记住密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>password error.</source>
        <translation>密码错误。</translation>
    </message>
    <message>
        <source>The password is not the same as you logged in.</source>
        <translation>密码与登录时的密码不一致。</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please complete the initial configuration of the system</source>
        <translation>请先完成系统的初始配置</translation>
    </message>
    <message>
        <source>Please complete the initial configuration of the system,  or you can not login</source>
        <translation>请先完成系统的初始配置，否则无法登录</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>You login on the system at first,so you&apos;d better 
change your password.Do you change it now?</source>
        <translation>这是您首次登录系统，建议修改密码。
现在修改吗？</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>修改用户密码</translation>
    </message>
    <message>
        <source>No keyring is available to keep the password: only the user name is remembered.</source>
        <translation>没有可保存密码的密钥环：只记住了用户名。</translation>
    </message>
</context>
<context>
    <name>ZQPreviewDialog</name>
    <message>
        <source>Page: </source>
        <translation>页码：</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <source>Select Page</source>
        <translation>选择页</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Type page number here</source>
        <translation>在此输入页码</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The printer cannot be opened.</source>
        <translation>无法打开打印机。</translation>
    </message>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
</context>
</TS>
