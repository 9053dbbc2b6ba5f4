<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVPsnApp</name>
    <message>
        <source>Person Management</source>
        <translation>人员管理</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>This window of the crew module is not built yet.</source>
        <translation>船员模块的此窗口尚未建成。</translation>
    </message>
    <message>
        <source>Psn. Information</source>
        <translation>人员信息</translation>
    </message>
    <message>
        <source>Psn. Management Information</source>
        <translation>人员管理信息</translation>
    </message>
    <message>
        <source>Psn. Apply</source>
        <translation>人员申请</translation>
    </message>
    <message>
        <source>Psn. Approve</source>
        <translation>人员审批</translation>
    </message>
    <message>
        <source>Psn. Sign On Off</source>
        <translation>上下船</translation>
    </message>
    <message>
        <source>Psn. Contract Alarm</source>
        <translation>合同提醒</translation>
    </message>
    <message>
        <source>Psn. Certificate Alarm</source>
        <translation>证书提醒</translation>
    </message>
    <message>
        <source>Psn. Certificate ALarm</source>
        <translation>证书提醒</translation>
    </message>
    <message>
        <source>Psn. Department</source>
        <translation>组织机构</translation>
    </message>
</context>
<context>
    <name>YVPsnCorpDeptAdd</name>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input Department name</source>
        <translation>请输入部门名称</translation>
    </message>
    <message>
        <source>Please input english name</source>
        <translation>请输入英文名称</translation>
    </message>
    <message>
        <source>Please input Telephone number</source>
        <translation>请输入电话号码</translation>
    </message>
    <message>
        <source>Please input Remark</source>
        <translation>请输入备注</translation>
    </message>
    <message>
        <source>Corp. Dept. Add</source>
        <translation>添加公司部门</translation>
    </message>
    <message>
        <source>Corp. Dept. Edit</source>
        <translation>编辑公司部门</translation>
    </message>
    <message>
        <source>Add a company department successfully</source>
        <translation>公司部门添加成功</translation>
    </message>
    <message>
        <source>Edit a company department successfully</source>
        <translation>公司部门编辑成功</translation>
    </message>
    <message>
        <source>Please input a dept name.</source>
        <translation>请输入部门名称。</translation>
    </message>
</context>
<context>
    <name>YVPsnCorpDeptDetail</name>
    <message>
        <source>Failed to get the department detail .</source>
        <translation>获取部门详细信息失败。</translation>
    </message>
    <message>
        <source>Company No.</source>
        <translation>公司编号</translation>
    </message>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPsnDeptList</name>
    <message>
        <source>Corp Dept</source>
        <translation>公司部门</translation>
    </message>
    <message>
        <source>Fleet</source>
        <translation>船队</translation>
    </message>
    <message>
        <source>Ship</source>
        <translation>船舶</translation>
    </message>
    <message>
        <source>Shipdept</source>
        <translation>船舶部门</translation>
    </message>
    <message>
        <source>Company information is not allowed to edit here</source>
        <translation>此处不允许编辑公司信息</translation>
    </message>
    <message>
        <source>Company information is not allowed to edit here,if you want to,please go to sys</source>
        <translation>此处不允许编辑公司信息，如需编辑，请到系统设置中进行</translation>
    </message>
    <message>
        <source>Company information is not allowed to delete</source>
        <translation>不允许删除公司信息</translation>
    </message>
    <message>
        <source>Org No.</source>
        <translation>机构编号</translation>
    </message>
    <message>
        <source>Org Type</source>
        <translation>机构类型</translation>
    </message>
    <message>
        <source>Org Name</source>
        <translation>机构名称</translation>
    </message>
    <message>
        <source>Please select an department to delete.</source>
        <translation>请选择要删除的部门。</translation>
    </message>
    <message>
        <source>Are you sure to delete a department?</source>
        <translation>确定要删除该部门吗？</translation>
    </message>
    <message>
        <source>An department information has been deleted successfully.</source>
        <translation>部门信息删除成功。</translation>
    </message>
</context>
<context>
    <name>YVPsnDeptWin</name>
    <message>
        <source>Dept Tree</source>
        <translation>组织机构树</translation>
    </message>
    <message>
        <source>Include Child Department</source>
        <translation>包含下级部门</translation>
    </message>
    <message>
        <source>Psn. Dept List</source>
        <translation>机构列表</translation>
    </message>
    <message>
        <source>Dept Detail</source>
        <translation>机构详细信息</translation>
    </message>
</context>
<context>
    <name>YVPsnFleetDeptAdd</name>
    <message>
        <source>Add Fleet</source>
        <translation>添加船队</translation>
    </message>
    <message>
        <source>Edit Fleet</source>
        <translation>编辑船队</translation>
    </message>
    <message>
        <source>A fleet has been added successfully.</source>
        <translation>船队添加成功。</translation>
    </message>
    <message>
        <source>A fleet has been edited successfully.</source>
        <translation>船队编辑成功。</translation>
    </message>
    <message>
        <source>Fleet Code</source>
        <translation>船队代码</translation>
    </message>
    <message>
        <source>Please input the fleet code.</source>
        <translation>请输入船队代码。</translation>
    </message>
    <message>
        <source>Fleet Name</source>
        <translation>船队名称</translation>
    </message>
    <message>
        <source>Please input the fleet Name.</source>
        <translation>请输入船队名称。</translation>
    </message>
    <message>
        <source>Fleet English Name</source>
        <translation>船队英文名称</translation>
    </message>
    <message>
        <source>Please input the English name of fleet.</source>
        <translation>请输入船队英文名称。</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input the memo.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input the fleet name.</source>
        <translation>请输入船队名称。</translation>
    </message>
    <message>
        <source>The name of fleet can not be null, length limited to 100 characters.</source>
        <translation>船队名称不能为空，长度限制为100个字符。</translation>
    </message>
</context>
<context>
    <name>YVPsnFleetDeptDetail</name>
    <message>
        <source>Failed to get the fleet detail .</source>
        <translation>获取船队详细信息失败。</translation>
    </message>
    <message>
        <source>Fleet Code</source>
        <translation>船队代码</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Fleet Name</source>
        <translation>船队名称</translation>
    </message>
    <message>
        <source>Fleet English Name</source>
        <translation>船队英文名称</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVPsnShip</name>
    <message>
        <source>Port Code</source>
        <translation>港口代码</translation>
    </message>
    <message>
        <source>Port Name</source>
        <translation>港口名称</translation>
    </message>
    <message>
        <source>Ship No</source>
        <translation>船舶编号</translation>
    </message>
    <message>
        <source>Ship Type</source>
        <translation>船舶类型</translation>
    </message>
    <message>
        <source>Please select type of ship</source>
        <translation>请选择船舶类型</translation>
    </message>
    <message>
        <source>Ship Code</source>
        <translation>船舶代码</translation>
    </message>
    <message>
        <source>Please input code of ship 100</source>
        <translation>请输入船舶代码（100字符以内）</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>船舶中文名称</translation>
    </message>
    <message>
        <source>Please input name of ship 100</source>
        <translation>请输入船舶名称（100字符以内）</translation>
    </message>
    <message>
        <source>Ship English Name</source>
        <translation>船舶英文名称</translation>
    </message>
    <message>
        <source>Please input english name of ship,100</source>
        <translation>请输入船舶英文名称（100字符以内）</translation>
    </message>
    <message>
        <source>Service Date</source>
        <translation>投入营运日期</translation>
    </message>
    <message>
        <source>Please select service date of ship</source>
        <translation>请选择船舶投入营运日期</translation>
    </message>
    <message>
        <source>Company Service Date</source>
        <translation>公司接管日期</translation>
    </message>
    <message>
        <source>Please select company service date of ship</source>
        <translation>请选择公司接管日期</translation>
    </message>
    <message>
        <source>Identity Number</source>
        <translation>船舶识别号</translation>
    </message>
    <message>
        <source>Please input identity number of ship,100</source>
        <translation>请输入船舶识别号（100字符以内）</translation>
    </message>
    <message>
        <source>Check in Number</source>
        <translation>船舶登记号</translation>
    </message>
    <message>
        <source>Please input check in number of ship,100</source>
        <translation>请输入船舶登记号（100字符以内）</translation>
    </message>
    <message>
        <source>Build Date</source>
        <translation>建造日期</translation>
    </message>
    <message>
        <source>Please select build date of ship</source>
        <translation>请选择建造日期</translation>
    </message>
    <message>
        <source>Finish Date</source>
        <translation>完工日期</translation>
    </message>
    <message>
        <source>Please select finish date of ship</source>
        <translation>请选择完工日期</translation>
    </message>
    <message>
        <source>Manufacture</source>
        <translation>建造厂</translation>
    </message>
    <message>
        <source>Please select manufacture of ship</source>
        <translation>请选择建造厂</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Please select vendor of ship</source>
        <translation>请选择供应商</translation>
    </message>
    <message>
        <source>Imo. Number</source>
        <translation>IMO编号</translation>
    </message>
    <message>
        <source>Please input IMO number of ship,100</source>
        <translation>请输入IMO编号（100字符以内）</translation>
    </message>
    <message>
        <source>Definite Anchorage</source>
        <translation>船籍港</translation>
    </message>
    <message>
        <source>Please select port of ship</source>
        <translation>请选择船籍港</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>Please input proxy of ship,100</source>
        <translation>请输入代理（100字符以内）</translation>
    </message>
    <message>
        <source>Engineer Supervisor</source>
        <translation>机务主管</translation>
    </message>
    <message>
        <source>Please input engineer supervisor of ship,100</source>
        <translation>请输入机务主管（100字符以内）</translation>
    </message>
    <message>
        <source>Sea Supervisor</source>
        <translation>海务主管</translation>
    </message>
    <message>
        <source>Please input sea supervisor of ship,100</source>
        <translation>请输入海务主管（100字符以内）</translation>
    </message>
    <message>
        <source>Stock Supervisor</source>
        <translation>物料主管</translation>
    </message>
    <message>
        <source>Please input stock supervisor of ship,100</source>
        <translation>请输入物料主管（100字符以内）</translation>
    </message>
    <message>
        <source>Part Supervisor</source>
        <translation>备件主管</translation>
    </message>
    <message>
        <source>Please input part supervisor of ship,100</source>
        <translation>请输入备件主管（100字符以内）</translation>
    </message>
    <message>
        <source>Paint Supervisor</source>
        <translation>油漆主管</translation>
    </message>
    <message>
        <source>Please input paint supervisor of ship,100</source>
        <translation>请输入油漆主管（100字符以内）</translation>
    </message>
    <message>
        <source>Electric Supervisor</source>
        <translation>电气主管</translation>
    </message>
    <message>
        <source>Please input electric supervisor of ship,100</source>
        <translation>请输入电气主管（100字符以内）</translation>
    </message>
    <message>
        <source>Call Number</source>
        <translation>呼号</translation>
    </message>
    <message>
        <source>Please input call number of ship,100</source>
        <translation>请输入呼号（100字符以内）</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Please input telephone of ship,100</source>
        <translation>请输入电话（100字符以内）</translation>
    </message>
    <message>
        <source>EMAIL</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Please input email of ship,100</source>
        <translation>请输入电子邮件（100字符以内）</translation>
    </message>
    <message>
        <source>MMSI</source>
        <translation>MMSI</translation>
    </message>
    <message>
        <source>Please input MMSI of ship,100</source>
        <translation>请输入MMSI（100字符以内）</translation>
    </message>
    <message>
        <source>Reply Code</source>
        <translation>应答码</translation>
    </message>
    <message>
        <source>Please input reply code of ship,100</source>
        <translation>请输入应答码（100字符以内）</translation>
    </message>
    <message>
        <source>NBDP</source>
        <translation>NBDP</translation>
    </message>
    <message>
        <source>Please input NBDP of ship,100</source>
        <translation>请输入NBDP（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMTLX</source>
        <translation>卫星电传</translation>
    </message>
    <message>
        <source>Please input SATCOMTLX of ship,100</source>
        <translation>请输入卫星电传（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMTEL</source>
        <translation>卫星电话</translation>
    </message>
    <message>
        <source>Please input SATCOMTEL of ship,100</source>
        <translation>请输入卫星电话（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMFAX</source>
        <translation>卫星传真</translation>
    </message>
    <message>
        <source>Please input SATCOMFAX of ship,100</source>
        <translation>请输入卫星传真（100字符以内）</translation>
    </message>
    <message>
        <source>SATCOMDATA</source>
        <translation>卫星数据</translation>
    </message>
    <message>
        <source>Please input SATCOMDATA of ship,100</source>
        <translation>请输入卫星数据（100字符以内）</translation>
    </message>
    <message>
        <source>Electric.Type</source>
        <translation>电制</translation>
    </message>
    <message>
        <source>Please input electric type of ship,100</source>
        <translation>请输入电制（100字符以内）</translation>
    </message>
    <message>
        <source>Electric Capacity</source>
        <translation>发电容量</translation>
    </message>
    <message>
        <source>Please input electric capacity of ship</source>
        <translation>请输入发电容量</translation>
    </message>
    <message>
        <source>Main Power</source>
        <translation>主机功率</translation>
    </message>
    <message>
        <source>Please input main power of ship</source>
        <translation>请输入主机功率</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>吊机</translation>
    </message>
    <message>
        <source>Please input crane of ship</source>
        <translation>请输入吊机数</translation>
    </message>
    <message>
        <source>Tanks</source>
        <translation>舱数</translation>
    </message>
    <message>
        <source>Please input tanks of ship</source>
        <translation>请输入舱数</translation>
    </message>
    <message>
        <source>Reftanks</source>
        <translation>冷藏舱数</translation>
    </message>
    <message>
        <source>Please input reftanks of ship</source>
        <translation>请输入冷藏舱数</translation>
    </message>
    <message>
        <source>Designer Speed</source>
        <translation>设计航速</translation>
    </message>
    <message>
        <source>Please input dsgspeed of ship</source>
        <translation>请输入设计航速</translation>
    </message>
    <message>
        <source>Service Speed</source>
        <translation>服务航速</translation>
    </message>
    <message>
        <source>Please input svrspeed of ship</source>
        <translation>请输入服务航速</translation>
    </message>
    <message>
        <source>Real Speed</source>
        <translation>实际航速</translation>
    </message>
    <message>
        <source>Please input real speed of ship</source>
        <translation>请输入实际航速</translation>
    </message>
    <message>
        <source>Length Overall</source>
        <translation>总长</translation>
    </message>
    <message>
        <source>Please input total length of ship</source>
        <translation>请输入总长</translation>
    </message>
    <message>
        <source>Length Between Perpendiculars</source>
        <translation>垂线间长</translation>
    </message>
    <message>
        <source>Please input Lengthbp of ship</source>
        <translation>请输入垂线间长</translation>
    </message>
    <message>
        <source>Breadth Mould</source>
        <translation>型宽</translation>
    </message>
    <message>
        <source>Please input Breadthm of ship</source>
        <translation>请输入型宽</translation>
    </message>
    <message>
        <source>Depth Mould</source>
        <translation>型深</translation>
    </message>
    <message>
        <source>Please input Depthm of ship</source>
        <translation>请输入型深</translation>
    </message>
    <message>
        <source>Max Height</source>
        <translation>最大高度</translation>
    </message>
    <message>
        <source>Please input max height of ship</source>
        <translation>请输入最大高度</translation>
    </message>
    <message>
        <source>Max Breadth</source>
        <translation>最大宽度</translation>
    </message>
    <message>
        <source>Please input max breadth of ship</source>
        <translation>请输入最大宽度</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>螺距</translation>
    </message>
    <message>
        <source>Please input pitch of ship</source>
        <translation>请输入螺距</translation>
    </message>
    <message>
        <source>Sgrosston</source>
        <translation>苏伊士总吨</translation>
    </message>
    <message>
        <source>Please input sgrosston of ship</source>
        <translation>请输入苏伊士总吨</translation>
    </message>
    <message>
        <source>Snetton</source>
        <translation>苏伊士净吨</translation>
    </message>
    <message>
        <source>Please input snetton of ship</source>
        <translation>请输入苏伊士净吨</translation>
    </message>
    <message>
        <source>Gross Ton</source>
        <translation>总吨</translation>
    </message>
    <message>
        <source>Please input grosston of ship</source>
        <translation>请输入总吨</translation>
    </message>
    <message>
        <source>PGrosston</source>
        <translation>巴拿马总吨</translation>
    </message>
    <message>
        <source>Please input Pgrosston of ship</source>
        <translation>请输入巴拿马总吨</translation>
    </message>
    <message>
        <source>Pnetton</source>
        <translation>巴拿马净吨</translation>
    </message>
    <message>
        <source>Please input Pnetton of ship</source>
        <translation>请输入巴拿马净吨</translation>
    </message>
    <message>
        <source>netton</source>
        <translation>净吨</translation>
    </message>
    <message>
        <source>Please input netton of ship</source>
        <translation>请输入净吨</translation>
    </message>
    <message>
        <source>Load Ton</source>
        <translation>载重吨</translation>
    </message>
    <message>
        <source>Please input load ton of ship</source>
        <translation>请输入载重吨</translation>
    </message>
    <message>
        <source>UnLoad Ton</source>
        <translation>空载吨</translation>
    </message>
    <message>
        <source>Please input unload ton of ship</source>
        <translation>请输入空载吨</translation>
    </message>
    <message>
        <source>Light Load Draft</source>
        <translation>空载吃水</translation>
    </message>
    <message>
        <source>Please input light load draft of ship</source>
        <translation>请输入空载吃水</translation>
    </message>
    <message>
        <source>Laden Draught</source>
        <translation>满载吃水</translation>
    </message>
    <message>
        <source>Please input Laden Draught of ship</source>
        <translation>请输入满载吃水</translation>
    </message>
    <message>
        <source>Light Displacement</source>
        <translation>空载排水量</translation>
    </message>
    <message>
        <source>Please input light displacement of ship</source>
        <translation>请输入空载排水量</translation>
    </message>
    <message>
        <source>Load Displacement</source>
        <translation>满载排水量</translation>
    </message>
    <message>
        <source>Please input load displacement of ship</source>
        <translation>请输入满载排水量</translation>
    </message>
    <message>
        <source>Add Ship</source>
        <translation>添加船舶</translation>
    </message>
    <message>
        <source>Edit Ship</source>
        <translation>编辑船舶</translation>
    </message>
    <message>
        <source>A ship has been added successfully.</source>
        <translation>船舶添加成功。</translation>
    </message>
    <message>
        <source>A ship has been edited successfully.</source>
        <translation>船舶编辑成功。</translation>
    </message>
    <message>
        <source>Basic Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Management Person</source>
        <translation>管理人员</translation>
    </message>
    <message>
        <source>Contact Method</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Ship Tonnage</source>
        <translation>船舶吨位</translation>
    </message>
    <message>
        <source>Ship Character</source>
        <translation>船舶性能</translation>
    </message>
    <message>
        <source>Please select a ship Ship Type</source>
        <translation>请选择船舶类型</translation>
    </message>
    <message>
        <source>Please input ship name</source>
        <translation>请输入船舶名称</translation>
    </message>
    <message>
        <source>Ship name can&apos;t be null,length limited in 100 chacters.</source>
        <translation>船舶名称不能为空，长度限制为100个字符。</translation>
    </message>
    <message>
        <source>Failed to get the ship information detail .</source>
        <translation>获取船舶详细信息失败。</translation>
    </message>
</context>
<context>
    <name>YVPsnShipDeptAdd</name>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input Department name</source>
        <translation>请输入部门名称</translation>
    </message>
    <message>
        <source>Please input english name</source>
        <translation>请输入英文名称</translation>
    </message>
    <message>
        <source>Please input Telephone number</source>
        <translation>请输入电话号码</translation>
    </message>
    <message>
        <source>Please input Remark</source>
        <translation>请输入备注</translation>
    </message>
    <message>
        <source>Ship Dept. Add</source>
        <translation>添加船舶部门</translation>
    </message>
    <message>
        <source>Ship. Dept. Edit</source>
        <translation>编辑船舶部门</translation>
    </message>
    <message>
        <source>Add a ship department successfully</source>
        <translation>船舶部门添加成功</translation>
    </message>
    <message>
        <source>Edit a ship department successfully</source>
        <translation>船舶部门编辑成功</translation>
    </message>
    <message>
        <source>Please input a dept name.</source>
        <translation>请输入部门名称。</translation>
    </message>
</context>
<context>
    <name>YVPsnShipDeptDetail</name>
    <message>
        <source>Failed to get the ship department detail .</source>
        <translation>获取船舶部门详细信息失败。</translation>
    </message>
    <message>
        <source>Department name.</source>
        <translation>部门名称</translation>
    </message>
    <message>
        <source>Department english name</source>
        <translation>部门英文名称</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
</TS>
