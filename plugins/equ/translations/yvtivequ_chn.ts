<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>YVEquApp</name>
    <message>
        <source>Ship Equipment Info</source>
        <translation>船舶设备信息</translation>
    </message>
    <message>
        <source>Equipment Part Info</source>
        <translation>设备备件信息</translation>
    </message>
    <message>
        <source>Equipment Job Info</source>
        <translation>设备工作项信息</translation>
    </message>
    <message>
        <source>Equipment Counter Info</source>
        <translation>设备计数器信息</translation>
    </message>
    <message>
        <source>Equipment Blueprint Info</source>
        <translation>设备图纸信息</translation>
    </message>
    <message>
        <source>Equ.</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Equipment Management</source>
        <translation>设备管理</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintAdd</name>
    <message>
        <source>Add Blueprint</source>
        <translation>添加图纸</translation>
    </message>
    <message>
        <source>Edit Blueprint</source>
        <translation>修改图纸</translation>
    </message>
    <message>
        <source>Blueprint has been edited successfully.</source>
        <translation>图纸已修改。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Please input name of the blueprint.</source>
        <translation>请输入图纸名称。</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please input english name of the blueprint.</source>
        <translation>请输入图纸英文名称。</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Please input code of the blueprint.</source>
        <translation>请输入图纸编码。</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the blueprint.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input  Equ. Code</source>
        <translation>请输入图纸编码</translation>
    </message>
    <message>
        <source>A Equ. Code can&apos;t be null,length limited in 16 characters.</source>
        <translation>图纸编码不能为空，长度不超过16个字符。</translation>
    </message>
    <message>
        <source>Please input  Equ. name</source>
        <translation>请输入图纸名称</translation>
    </message>
    <message>
        <source>A Equ. Name can&apos;t be null,length limited in 100 characters.</source>
        <translation>图纸名称不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>local print</source>
        <translation>本地图纸</translation>
    </message>
    <message>
        <source>Scan the local blueprints.</source>
        <translation>选择本地图纸文件。</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Please select Blueprint</source>
        <translation>选择图纸</translation>
    </message>
    <message>
        <source>Please select a Blueprint</source>
        <translation>请选择图纸文件</translation>
    </message>
    <message>
        <source>The picture could not be sent.</source>
        <translation>图片无法发送。</translation>
    </message>
    <message>
        <source>The server did not say where it stored the picture.</source>
        <translation>服务器未返回图片的存储位置。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>New blueprint has been added successfully.</source>
        <translation>新图纸已添加。</translation>
    </message>
    <message>
        <source>Select blueprint has been added successfully.</source>
        <translation>所选图纸已关联。</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintList</name>
    <message>
        <source>Blueprint Cd</source>
        <translation>图纸编码</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>English Name</source>
        <translation>英文名称</translation>
    </message>
    <message>
        <source>Please select a blueprint to edit</source>
        <translation>请选择要修改的图纸</translation>
    </message>
    <message>
        <source>Please select a blueprint to delete</source>
        <translation>请选择要删除的图纸</translation>
    </message>
    <message>
        <source>Are you sure to delete an blueprint?</source>
        <translation>确定删除该图纸吗？</translation>
    </message>
    <message>
        <source>Blueprint has been deleted successfully.</source>
        <translation>图纸已删除。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Please select a blueprint to preview</source>
        <translation>请选择要预览的图纸</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintPreview</name>
    <message>
        <source>Blueprint Preview</source>
        <translation>图纸预览</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVEquBlueprintSelectList</name>
    <message>
        <source>Select Blueprint</source>
        <translation>选择图纸</translation>
    </message>
    <message>
        <source>Blueprint Number</source>
        <translation>图纸编号</translation>
    </message>
    <message>
        <source>Blueprint Name</source>
        <translation>图纸名称</translation>
    </message>
    <message>
        <source>Blueprint Path</source>
        <translation>图纸路径</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>YVEquCmnWin</name>
    <message>
        <source>Select Equipment</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Include Child Equ.</source>
        <translation>包含子节点设备</translation>
    </message>
    <message>
        <source>Please select a equipmet.</source>
        <translation>请选择设备。</translation>
    </message>
</context>
<context>
    <name>YVEquCounterAdd</name>
    <message>
        <source>Add Counter</source>
        <translation>绑定计数器</translation>
    </message>
    <message>
        <source>Edit Counter</source>
        <translation>修改计数器</translation>
    </message>
    <message>
        <source>A counter has been added successfully.</source>
        <translation>计数器已绑定。</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>计数器名称</translation>
    </message>
    <message>
        <source>Please select counter name.</source>
        <translation>请选择计数器名称。</translation>
    </message>
    <message>
        <source>Please select a counter</source>
        <translation>请选择计数器</translation>
    </message>
    <message>
        <source>Each equipment can bind only one counter group, 
all equipments which are operated in the same time are usually binded the same counter group.</source>
        <translation>每台设备只能绑定一个计数器组，
同时运行的设备通常绑定同一个计数器组。</translation>
    </message>
    <message>
        <source>Counter group number</source>
        <translation>计数器组编号</translation>
    </message>
    <message>
        <source>counter group Name</source>
        <translation>计数器组名称</translation>
    </message>
    <message>
        <source>Counter groups are made for each ship in System Settings: Counters.</source>
        <translation>计数器组在“系统设置 &gt; 计数器”中按船舶添加。</translation>
    </message>
</context>
<context>
    <name>YVEquCounterList</name>
    <message>
        <source>Counter No</source>
        <translation>计数器编号</translation>
    </message>
    <message>
        <source>Counter Name</source>
        <translation>计数器名称</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Please select a counter to delete.</source>
        <translation>请选择要解除的计数器。</translation>
    </message>
    <message>
        <source>Are you sure to delete a counter?</source>
        <translation>确定解除该计数器吗？</translation>
    </message>
    <message>
        <source>A counter has been deleted successfully.</source>
        <translation>已删除。</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>累计时间</translation>
    </message>
    <message>
        <source>Please select a equipment</source>
        <translation>请选择设备</translation>
    </message>
    <message>
        <source>The equipment has been bind a counter , can&apos;t bind another.</source>
        <translation>该设备已绑定计数器，不能再绑定。</translation>
    </message>
    <message>
        <source>The equipment has been bind a counter , can&apos;t bind another. One equipment can bind only one counter.</source>
        <translation>该设备已绑定计数器，不能再绑定。每台设备只能绑定一个计数器。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Please select a counter.</source>
        <translation>请选择计数器。</translation>
    </message>
</context>
<context>
    <name>YVEquCounterTimeSumAdd</name>
    <message>
        <source>Add Time Sum</source>
        <translation>添加累计时间</translation>
    </message>
    <message>
        <source>A time sum has been added successfully.</source>
        <translation>累计时间已添加。</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>Please input the start date.</source>
        <translation>请输入开始日期。</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Please input the end date.</source>
        <translation>请输入结束日期。</translation>
    </message>
    <message>
        <source>Interregional Sum</source>
        <translation>区间累计</translation>
    </message>
    <message>
        <source>Please input Interregional Sum.</source>
        <translation>请输入区间累计。</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Begin date must be earlier than end date.</source>
        <translation>开始日期必须早于结束日期。</translation>
    </message>
    <message>
        <source>Begin date must earlier than end date.</source>
        <translation>开始日期必须早于结束日期。</translation>
    </message>
    <message>
        <source>Begin time must be earlier than end time.</source>
        <translation>开始时间必须早于结束时间。</translation>
    </message>
    <message>
        <source>Please input the accumulated value, accumulated can&apos;t be zero.</source>
        <translation>请输入累计值，累计值不能为零。</translation>
    </message>
    <message>
        <source>Accumulated value can&apos;t be null or zero.</source>
        <translation>累计值不能为空或零。</translation>
    </message>
    <message>
        <source>Failed to get counter sum value.</source>
        <translation>获取计数器累计值失败。</translation>
    </message>
    <message>
        <source>Now start date is earlier than end date last time,Are you sure to save like this?</source>
        <translation>开始日期早于上次的结束日期，确定保存吗？</translation>
    </message>
    <message>
        <source>Are you sure to save the time sum? it can&apos;t be edited after you save.</source>
        <translation>确定保存累计时间吗？保存后不能修改。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>YVEquCounterTimeSumList</name>
    <message>
        <source>Time Sum</source>
        <translation>累计时间</translation>
    </message>
    <message>
        <source>Add sum time once,the counter group is set for each equipment to bind the group will add same value of time.</source>
        <translation>添加一次累计时间，绑定该计数器组的每台设备都将增加相同的时间。</translation>
    </message>
</context>
<context>
    <name>YVEquCwbtTree</name>
    <message>
        <source>Standard CWBT</source>
        <translation>标准CWBT</translation>
    </message>
</context>
<context>
    <name>YVEquInfoAdd</name>
    <message>
        <source>Copy Equ.</source>
        <translation>复制设备</translation>
    </message>
    <message>
        <source>Add Equ.</source>
        <translation>添加设备</translation>
    </message>
    <message>
        <source>Edit Equ.</source>
        <translation>修改设备</translation>
    </message>
    <message>
        <source>an equipment has been added successfully.</source>
        <translation>设备已添加。</translation>
    </message>
    <message>
        <source>an equipment has been edit successfully.</source>
        <translation>设备已修改。</translation>
    </message>
    <message>
        <source>CWBT Code</source>
        <translation>CWBT编码</translation>
    </message>
    <message>
        <source>Supervisor Department</source>
        <translation>主管部门</translation>
    </message>
    <message>
        <source>Please select Supervisor department.</source>
        <translation>请选择主管部门。</translation>
    </message>
    <message>
        <source>Equ. Level</source>
        <translation>设备等级</translation>
    </message>
    <message>
        <source>Please select level of the equipment.</source>
        <translation>请选择设备等级。</translation>
    </message>
    <message>
        <source>Equ. Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Please select status of the equipment.</source>
        <translation>请选择设备状态。</translation>
    </message>
    <message>
        <source>Equ. Chinese Name</source>
        <translation>设备中文名</translation>
    </message>
    <message>
        <source>Please input Chinese name of the equipment.</source>
        <translation>请输入设备中文名。</translation>
    </message>
    <message>
        <source>Equ. English Name</source>
        <translation>设备英文名</translation>
    </message>
    <message>
        <source>Please input English name of the equipment.</source>
        <translation>请输入设备英文名。</translation>
    </message>
    <message>
        <source>Equ. Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Please input model of the equipment.</source>
        <translation>请输入设备型号。</translation>
    </message>
    <message>
        <source>Manufacturing Date</source>
        <translation>出厂日期</translation>
    </message>
    <message>
        <source>Please select manufacturing date of the equipment.</source>
        <translation>请选择出厂日期。</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Please select manufacturer of the equipment.</source>
        <translation>请选择制造商。</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Please select provider of the equipment.</source>
        <translation>请选择供应商。</translation>
    </message>
    <message>
        <source>Equ. Out Number</source>
        <translation>出厂编号</translation>
    </message>
    <message>
        <source>Please input out number of the equipment.</source>
        <translation>请输入出厂编号。</translation>
    </message>
    <message>
        <source>Equ. Check Number</source>
        <translation>船检号</translation>
    </message>
    <message>
        <source>Please input check number of the ship.</source>
        <translation>请输入船检号。</translation>
    </message>
    <message>
        <source>Equ. Posy</source>
        <translation>铭牌</translation>
    </message>
    <message>
        <source>Please input posy of the equipment.</source>
        <translation>请输入铭牌。</translation>
    </message>
    <message>
        <source>Equ. Sequence</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Please input sequence of the equipment.</source>
        <translation>请输入序列号。</translation>
    </message>
    <message>
        <source>Equ. Risk Level</source>
        <translation>风险等级</translation>
    </message>
    <message>
        <source>Please input risk level of the equipment.</source>
        <translation>请输入风险等级。</translation>
    </message>
    <message>
        <source>Equ. Use Place</source>
        <translation>使用位置</translation>
    </message>
    <message>
        <source>Please input use place of the equipment.</source>
        <translation>请输入使用位置。</translation>
    </message>
    <message>
        <source>Param Description</source>
        <translation>参数说明</translation>
    </message>
    <message>
        <source>Please input param description of the equipment.</source>
        <translation>请输入参数说明。</translation>
    </message>
    <message>
        <source>Equ. Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Please input remark of the equipment.</source>
        <translation>请输入备注。</translation>
    </message>
    <message>
        <source>Please input the equipment name.</source>
        <translation>请输入设备名称。</translation>
    </message>
    <message>
        <source>An equipment name can&apos;t be null,length limited in 100 characters.</source>
        <translation>设备名称不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Please input the equipment english name.</source>
        <translation>请输入设备英文名称。</translation>
    </message>
    <message>
        <source>An equipment english name can&apos;t be null,length limited in 100 characters.</source>
        <translation>设备英文名称不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Please select an equipment level</source>
        <translation>请选择设备等级</translation>
    </message>
    <message>
        <source>Please select an equipment status</source>
        <translation>请选择设备状态</translation>
    </message>
    <message>
        <source>Please select a supervisor department</source>
        <translation>请选择主管部门</translation>
    </message>
</context>
<context>
    <name>YVEquInfoDetail</name>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Failed to get the equ info. detail .</source>
        <translation>获取设备详情失败。</translation>
    </message>
    <message>
        <source>CWBT Code</source>
        <translation>CWBT编码</translation>
    </message>
    <message>
        <source>Equ. Level</source>
        <translation>设备等级</translation>
    </message>
    <message>
        <source>Equ. Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Equ. Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Equ. Chinese Name</source>
        <translation>设备中文名</translation>
    </message>
    <message>
        <source>Equ. English Name</source>
        <translation>设备英文名</translation>
    </message>
    <message>
        <source>Manufacturing Date</source>
        <translation>出厂日期</translation>
    </message>
    <message>
        <source>Equ. Out No.</source>
        <translation>出厂编号</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Ship Check No.</source>
        <translation>船检号</translation>
    </message>
    <message>
        <source>Equ. Posy</source>
        <translation>铭牌</translation>
    </message>
    <message>
        <source>Equ. Dept Name.</source>
        <translation>主管部门</translation>
    </message>
    <message>
        <source>Equ. Sequence</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Current Count</source>
        <translation>当前计数</translation>
    </message>
    <message>
        <source>Accumulative</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Equ. Risk Level</source>
        <translation>风险等级</translation>
    </message>
    <message>
        <source>Equ. Use Place</source>
        <translation>使用位置</translation>
    </message>
    <message>
        <source>Param Description</source>
        <translation>参数说明</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
</context>
<context>
    <name>YVEquInfoList</name>
    <message>
        <source>You can see equipment information after selecting a ship.</source>
        <translation>请先选择船舶再查看设备信息。</translation>
    </message>
    <message>
        <source>You can&apos;t add equ. information before you choose a specific CWBT.</source>
        <translation>请先选择具体的CWBT节点再添加设备。</translation>
    </message>
    <message>
        <source>You can&apos;t copy and add equ. information before you choose a specific CWBT.</source>
        <translation>请先选择具体的CWBT节点再复制设备。</translation>
    </message>
    <message>
        <source>Please select an equipment to copy.</source>
        <translation>请选择要复制的设备。</translation>
    </message>
    <message>
        <source>Equ.Code</source>
        <translation>设备编码</translation>
    </message>
    <message>
        <source>Equ.Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Equ.Status</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Class Name</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Equ.Model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <source>Equ.Date</source>
        <translation>出厂日期</translation>
    </message>
    <message>
        <source>Please select an equipment to edit.</source>
        <translation>请选择要修改的设备。</translation>
    </message>
    <message>
        <source>Please select an equipment to delete.</source>
        <translation>请选择要删除的设备。</translation>
    </message>
    <message>
        <source>Are you sure to delete an equipment?</source>
        <translation>确定删除该设备吗？</translation>
    </message>
    <message>
        <source>An equipment has been deleted successfully.</source>
        <translation>设备已删除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>YVEquJobAdd</name>
    <message>
        <source>Ship Name</source>
        <translation>船名</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>后偏差</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前偏差</translation>
    </message>
    <message>
        <source>Tolerance Unit</source>
        <translation>偏差单位</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Copy Job</source>
        <translation>复制工作项</translation>
    </message>
    <message>
        <source>Add Job</source>
        <translation>添加工作项</translation>
    </message>
    <message>
        <source>Edit Job</source>
        <translation>修改工作项</translation>
    </message>
    <message>
        <source>A job has been added successfully.</source>
        <translation>工作项已添加。</translation>
    </message>
    <message>
        <source>A job has been edited successfully.</source>
        <translation>工作项已修改。</translation>
    </message>
    <message>
        <source>PMS Code</source>
        <translation>PMS编码</translation>
    </message>
    <message>
        <source>Work Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Please input a work name.</source>
        <translation>请输入工作名称。</translation>
    </message>
    <message>
        <source>Work English Name</source>
        <translation>工作英文名称</translation>
    </message>
    <message>
        <source>Please input a work english name.</source>
        <translation>请输入工作英文名称。</translation>
    </message>
    <message>
        <source>Job Code</source>
        <translation>工作编码</translation>
    </message>
    <message>
        <source>Please input job code.</source>
        <translation>请输入工作编码。</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>工作方式</translation>
    </message>
    <message>
        <source>Please Select a work type.</source>
        <translation>请选择工作方式。</translation>
    </message>
    <message>
        <source>Work Status</source>
        <translation>工作状态</translation>
    </message>
    <message>
        <source>Please select a work status.</source>
        <translation>请选择工作状态。</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>Select a department.</source>
        <translation>请选择部门。</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>负责人</translation>
    </message>
    <message>
        <source>Select a charge.</source>
        <translation>请选择负责人。</translation>
    </message>
    <message>
        <source>Select a start date.</source>
        <translation>请选择开始日期。</translation>
    </message>
    <message>
        <source>Work Context</source>
        <translation>工作内容</translation>
    </message>
    <message>
        <source>The work context.</source>
        <translation>工作内容。</translation>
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
        <source>Work Level</source>
        <translation>工作等级</translation>
    </message>
    <message>
        <source>Select a work level.</source>
        <translation>请选择工作等级。</translation>
    </message>
    <message>
        <source>Work Cycle</source>
        <translation>工作周期</translation>
    </message>
    <message>
        <source>Select a work cycle.</source>
        <translation>工作周期。</translation>
    </message>
    <message>
        <source>Cycle Unit</source>
        <translation>周期单位</translation>
    </message>
    <message>
        <source>Select a cycle unit.</source>
        <translation>请选择周期单位。</translation>
    </message>
    <message>
        <source>Please input the work name</source>
        <translation>请输入工作名称</translation>
    </message>
    <message>
        <source>Please set the work way</source>
        <translation>请设置工作方式</translation>
    </message>
    <message>
        <source>Please set the job status</source>
        <translation>请设置工作状态</translation>
    </message>
    <message>
        <source>Please set the department</source>
        <translation>请设置部门</translation>
    </message>
    <message>
        <source>Please set the charge</source>
        <translation>请设置负责人</translation>
    </message>
    <message>
        <source>Please input the work context</source>
        <translation>请输入工作内容</translation>
    </message>
    <message>
        <source>Please set the work Level</source>
        <translation>请设置工作等级</translation>
    </message>
</context>
<context>
    <name>YVEquJobList</name>
    <message>
        <source>Please select a piece of job information to copy.</source>
        <translation>请选择要复制的工作项。</translation>
    </message>
    <message>
        <source>Job Name</source>
        <translation>工作名称</translation>
    </message>
    <message>
        <source>Job Class</source>
        <translation>工作等级</translation>
    </message>
    <message>
        <source>Job Type</source>
        <translation>工作方式</translation>
    </message>
    <message>
        <source>Job Pms.</source>
        <translation>PMS编码</translation>
    </message>
    <message>
        <source>Job  Department </source>
        <translation>工作部门</translation>
    </message>
    <message>
        <source>ship Duties</source>
        <translation>职务</translation>
    </message>
    <message>
        <source>Job Status</source>
        <translation>工作状态</translation>
    </message>
    <message>
        <source>Please select a piece of job information to edit.</source>
        <translation>请选择要修改的工作项。</translation>
    </message>
    <message>
        <source>Please select a piece of job information to delete.</source>
        <translation>请选择要删除的工作项。</translation>
    </message>
    <message>
        <source>Are you sure to delete a piece of job information?</source>
        <translation>确定删除该工作项吗？</translation>
    </message>
    <message>
        <source>A piece of job information has been deleted successfully.</source>
        <translation>工作项已删除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>YVEquJobSelectWin</name>
    <message>
        <source>Select Job</source>
        <translation>选择工作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Please select a job.</source>
        <translation>请选择工作。</translation>
    </message>
</context>
<context>
    <name>YVEquMainWin</name>
    <message>
        <source>Include Child Equ.</source>
        <translation>包含子节点设备</translation>
    </message>
    <message>
        <source>Equ. Cwbt Tree</source>
        <translation>设备CWBT树</translation>
    </message>
    <message>
        <source>Equ. Info List</source>
        <translation>设备列表</translation>
    </message>
    <message>
        <source>Equ. Info Detail</source>
        <translation>设备详情</translation>
    </message>
    <message>
        <source>Equ. Part</source>
        <translation>设备备件</translation>
    </message>
    <message>
        <source>Equ. Job List</source>
        <translation>设备工作项</translation>
    </message>
    <message>
        <source>Equ. Counter</source>
        <translation>设备计数器</translation>
    </message>
    <message>
        <source>Equ. BluePrint</source>
        <translation>设备图纸</translation>
    </message>
</context>
<context>
    <name>YVEquPartAdd</name>
    <message>
        <source>Add Part</source>
        <translation>添加备件</translation>
    </message>
    <message>
        <source>Edit Part</source>
        <translation>修改备件</translation>
    </message>
    <message>
        <source>A part has been added successfully.</source>
        <translation>备件已添加。</translation>
    </message>
    <message>
        <source>A part has been edited successfully.</source>
        <translation>备件已修改。</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Please select a part</source>
        <translation>请选择备件</translation>
    </message>
    <message>
        <source>Usage Quantity</source>
        <translation>使用数量</translation>
    </message>
    <message>
        <source>Please input a usage quantity(15,5).</source>
        <translation>请输入使用数量。</translation>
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
        <source>The use quantity of part can not &lt;=0.</source>
        <translation>备件使用数量必须大于0。</translation>
    </message>
    <message>
        <source>Please select part name.</source>
        <translation>请选择备件。</translation>
    </message>
    <message>
        <source>A part name can&apos;t be null,length limited in 100 characters.</source>
        <translation>备件名称不能为空，长度不超过100个字符。</translation>
    </message>
    <message>
        <source>Please input use quantity of part.</source>
        <translation>请输入备件使用数量。</translation>
    </message>
    <message>
        <source>The use quantity of part can&apos;t be null</source>
        <translation>备件使用数量不能为空</translation>
    </message>
    <message>
        <source>Please select unit of part use .</source>
        <translation>请选择备件使用单位。</translation>
    </message>
    <message>
        <source>The unit of part use can&apos;t be null</source>
        <translation>备件使用单位不能为空</translation>
    </message>
</context>
<context>
    <name>YVEquPartList</name>
    <message>
        <source>Part No</source>
        <translation>备件编号</translation>
    </message>
    <message>
        <source>Part Name</source>
        <translation>备件名称</translation>
    </message>
    <message>
        <source>Usage Quantity</source>
        <translation>使用数量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Please select a part to edit.</source>
        <translation>请选择要修改的备件。</translation>
    </message>
    <message>
        <source>Please select a part to delete.</source>
        <translation>请选择要删除的备件。</translation>
    </message>
    <message>
        <source>Are you sure to delete a part?</source>
        <translation>确定删除该备件吗？</translation>
    </message>
    <message>
        <source>A part has been deleted successfully.</source>
        <translation>备件已删除。</translation>
    </message>
</context>
<context>
    <name>YVEquPmsDetail</name>
    <message>
        <source>Failed to get the equipment&apos;s detail info.</source>
        <translation>获取详细信息失败。</translation>
    </message>
    <message>
        <source>Pms. code</source>
        <translation>PMS编码</translation>
    </message>
    <message>
        <source>Pms. chinese name</source>
        <translation>PMS中文名</translation>
    </message>
    <message>
        <source>Pms. english name</source>
        <translation>PMS英文名</translation>
    </message>
    <message>
        <source>Pms. sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Pms. work cycle berr.</source>
        <translation>后偏差</translation>
    </message>
    <message>
        <source>Pms. work cycle ferr.</source>
        <translation>前偏差</translation>
    </message>
    <message>
        <source>Pms. work cycle</source>
        <translation>工作周期</translation>
    </message>
    <message>
        <source>Pms. work cycle unit</source>
        <translation>周期单位</translation>
    </message>
    <message>
        <source>Pms. work</source>
        <translation>工作内容</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Pms. work cycle err. unit</source>
        <translation>误差单位</translation>
    </message>
</context>
<context>
    <name>YVEquPmsList</name>
    <message>
        <source>Pms. Code</source>
        <translation>PMS编码</translation>
    </message>
    <message>
        <source>Pms. Chinese Name</source>
        <translation>PMS中文名</translation>
    </message>
    <message>
        <source>Pms. Work</source>
        <translation>工作内容</translation>
    </message>
    <message>
        <source>Pms. Work Cycle</source>
        <translation>工作周期</translation>
    </message>
    <message>
        <source>Pms. Work Cycle Unit</source>
        <translation>周期单位</translation>
    </message>
</context>
<context>
    <name>YVEquPmsTree</name>
    <message>
        <source>Display Child Job</source>
        <translation>显示子节点工作</translation>
    </message>
</context>
<context>
    <name>YVEquShipList</name>
    <message>
        <source>Ship Choose</source>
        <translation>选择船舶</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please select a ship</source>
        <translation>请选择船舶</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>YVEquShipSelect</name>
    <message>
        <source>Choose Ship</source>
        <translation>选择船舶</translation>
    </message>
    <message>
        <source>Failed to get the ship&apos;s information.</source>
        <translation>获取船舶信息失败。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>YVEquTimeSumPane</name>
    <message>
        <source>Counter No</source>
        <translation>计数器编号</translation>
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
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Totel</source>
        <translation>累计</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Please select a time sum to delete.</source>
        <translation>请选择要删除的累计时间。</translation>
    </message>
    <message>
        <source>Are you sure to delete a time sum?</source>
        <translation>确定删除该累计时间吗？</translation>
    </message>
    <message>
        <source>A counter has been deleted successfully.</source>
        <translation>已删除。</translation>
    </message>
</context>
<context>
    <name>YVQRecordListPane</name>
    <message>
        <source>Ship Number</source>
        <translation>船舶编号</translation>
    </message>
    <message>
        <source>Ship Chinese Name</source>
        <translation>船舶中文名</translation>
    </message>
</context>
</TS>
