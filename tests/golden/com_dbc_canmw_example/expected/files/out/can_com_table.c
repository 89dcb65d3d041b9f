/*
 *  can_com_table.c
 *  <date>
 *  NIRA Version 2.11
 *  <command line>
 */
#include "can_cmn.h"
#include "can_com_def.h"
#include "can_com_ext.h"

/* CANIDとデータID関連テーブル */
const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {
	{ 0x210, CAN_COM_DATAID_IS_DATA },
	{ 0x211, CAN_COM_DATAID_IS_CANID },
	{ 0x220, CAN_COM_DATAID_IS_CANID },
	{ 0x230, CAN_COM_DATAID_IS_DATA }
};

/* 受信データ関連テーブル */
const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {
	{ 0x220, 2, 300, 300,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_AND_0,
		{ 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x010, 4, 1000, 1000,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_ONLY,
		{ 0x10, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	}
};

/* 送信データ関連テーブル */
const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {
	{ 0x001, 0x210, CAN_COM_PERIODIC_MODE, CAN_FALSE,
		8, 10, 100,
		{ 0x01, 0x03, 0x20, 0x28, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x002, 0x210, CAN_COM_EVENT_MODE, CAN_TRUE,
		4, 0, 0,
		{ 0x02, 0x0a, 0xbc, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x211, 0x211, CAN_COM_EVENT_PERIODIC_MODE, CAN_FALSE,
		2, 20, 500,
		{ 0x1f, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	}
};
/* ノード監視インデックステーブル */
const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {
		brake,
		dashboard
};


