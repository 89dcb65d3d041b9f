/*
 *  can_com_table.c
 *  NIRA Version 2.11
 */
#include "can_cmn.h"
#include "can_com_def.h"
#include "can_com_ext.h"

/* CANIDとデータID関連テーブル */
const CANIDType CANID_TABLE[CAN_COM_NUM_CANID] = {
	{ 0x300, CAN_COM_DATAID_IS_DATA },
	{ 0x310, CAN_COM_DATAID_IS_CANID },
	{ 0x320, CAN_COM_DATAID_IS_CANID }
};

/* 受信データ関連テーブル */
const CANRcvDataType CANRCVDATA_TABLE[CAN_COM_NUM_RCVDATA] = {
	{ 0x0000, 8, 1000, 1000,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,
		{ 0x00, 0xde, 0xad, 0xbe, 0xef, 0x00, 0x00, 0x00 }
	},
	{ 0x310, 2, 200, 200,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,
		{ 0xff, 0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x320, 1, 0, 0,
		CAN_COM_GET_DATA_8BYTE, CAN_COM_GET_DATA_CANCEL,
		{ 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	}
};

/* 送信データ関連テーブル */
const CANSndDataType CANSNDDATA_TABLE[CAN_COM_NUM_SNDDATA] = {
	{ 0x001, 0x300, CAN_COM_PERIODIC_MODE, CAN_FALSE,
		3, 5, 20,
		{ 0x01, 0xbf, 0xf0, 0x00, 0x00, 0x00, 0x00, 0x00 }
	},
	{ 0x0ff, 0x300, CAN_COM_EVENT_MODE, CAN_FALSE,
		2, 0, 0,
		{ 0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 }
	}
};
/* ノード監視インデックステーブル */
const UINT16 CAN_RCV_IDX_TBL[CAN_COM_NUM_RCVDATA] = {
		gateway,
		door,
		CAN_COM_NO_USE
};


